// Numeric functions: trigonometric, hyperbolic, rounding, aggregates, bases.
#include "builtins.h"

namespace vantilo {

void RegisterNumericFunctions(BuiltinTable& table) {
    (void)table;
}

}  // namespace vantilo
