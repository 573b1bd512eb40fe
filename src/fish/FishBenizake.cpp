/*
 * A species with default class info whose Draw ignores its argument.
 */
#include "fish/FishBenizake.h"

namespace {
const FishClassInfo kInfo = [] { FishClassInfo c; return c; }();
}
CFishBenizake::CFishBenizake() : CFishBase(kInfo) {}
void CFishBenizake::Draw(uint8_t) { CFishBase::Draw(0); }
