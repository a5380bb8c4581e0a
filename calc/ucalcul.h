#pragma once
// The expression engine's chief header.
#include "number_bases.h"
