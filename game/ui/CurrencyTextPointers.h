#pragma once
// Empty markers of where the money, diamond and spoils-of-war counters sit on the canvas;
// the dependency-injection container hands them to the collection effects.
#include "engine/core/Component.h"

class CurrencyTextPointer : public engine::Component {};

class DiamondTextPointer : public engine::Component {};

namespace FeedbackSystem {
class SpoilsOfWarUITextPointer : public engine::Component {};
}  // namespace FeedbackSystem
