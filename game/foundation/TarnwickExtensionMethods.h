#pragma once
// The studio's whole helper kit in one include.
#include "game/foundation/ArrayExt.h"
#include "game/foundation/ColorExt.h"
#include "game/foundation/LayerMaskExt.h"
#include "game/foundation/ListExt.h"
#include "game/foundation/NumberExt.h"
#include "game/foundation/ParticleSystemExt.h"
#include "game/foundation/RigidbodyExt.h"
#include "game/foundation/SceneObjectExt.h"
#include "game/foundation/StringExt.h"
#include "game/foundation/TransformExt.h"
#include "game/foundation/Vector3Ext.h"
