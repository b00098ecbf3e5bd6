#pragma once
// Which views each interface state shows and hides. The rows name views of the interface
// kit, the runner, the hub, the merge panel and the offers, so the table belongs to the
// composition root, which may name them all.
namespace Managers {
class UIManager;
}

namespace game {
void FillInterfaceStates(Managers::UIManager& ui);
}
