#pragma once
// The start screen's merge button and the merge panel.
#include "game/foundation/ViewBase.h"

class MergeButtonView : public ViewBase {};
class MergePanelView : public ViewBase {};
