#pragma once
// The pictures of the reward moments, where the game has no drawn art: for each sprite name
// the game's data gives a reward (a sword skin, a level-end sword, a currency's icon, an
// outfit on the evolution bar), a picture template "Picture/<name>" of the thing itself,
// built from the same primitives as its model. The desktop renderer draws them into
// textures on first use; headless, they are never built. Registering is idempotent.
namespace game {

void RegisterRewardPictures();

}  // namespace game
