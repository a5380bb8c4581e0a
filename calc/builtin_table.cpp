// The table of built-in functions, filled once from every family.
#include "builtins.h"

namespace vantilo {

const BuiltinTable& Builtins() {
    static const BuiltinTable table = [] {
        BuiltinTable t;
        RegisterNumericFunctions(t);
        RegisterDateFunctions(t);
        RegisterStringFunctions(t);
        return t;
    }();
    return table;
}

}  // namespace vantilo
