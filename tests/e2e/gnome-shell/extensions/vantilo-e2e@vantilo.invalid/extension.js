// SPDX-License-Identifier: GPL-3.0-or-later
// Test only, loaded by the end-to-end tests' own session mode: lets them call Eval and the
// screenshot interface (unsafe mode) and leaves the overview the shell starts in.
const Main = imports.ui.main;

class Extension {
    enable() {
        global.context.unsafe_mode = true;
        if (Main.layoutManager._startingUp) {
            this._startup = Main.layoutManager.connect('startup-complete',
                () => Main.overview.hide());
        } else {
            Main.overview.hide();
        }
    }

    disable() {
        if (this._startup)
            Main.layoutManager.disconnect(this._startup);
        this._startup = 0;
    }
}

function init() {
    return new Extension();
}
