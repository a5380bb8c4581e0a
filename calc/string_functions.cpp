// String functions.
#include "builtins.h"

namespace vantilo {

void RegisterStringFunctions(BuiltinTable& table) {
    (void)table;
}

}  // namespace vantilo
