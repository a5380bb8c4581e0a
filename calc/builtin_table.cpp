// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch table of built-in functions, gathered once from the operation table.
#include "calc/builtins.h"
#include "calc/operations.h"

namespace vantilo {

const BuiltinTable& Builtins() {
    static const BuiltinTable table = [] {
        BuiltinTable t;
        for (const Operation& op : kOperations) {
            if (op.arg != nullptr) t.AddArgFunction(Code(op.code), op.arg);
            if (op.numeric != nullptr) t.AddNumericFunction(Code(op.code), op.arg, op.numeric);
            if (op.list != nullptr) t.AddListFunction(Code(op.code), op.list);
        }
        return t;
    }();
    return table;
}

}  // namespace vantilo
