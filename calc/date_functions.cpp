// Date and time functions.
#include "builtins.h"

namespace vantilo {

void RegisterDateFunctions(BuiltinTable& table) {
    (void)table;
}

}  // namespace vantilo
