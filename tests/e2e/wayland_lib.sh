# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the end-to-end tests on a headless Wayland compositor (GNOME Shell or sway) with
# XWayland: starting it, its screenshots, the windows it shows, its desktop colour and focus.
# Source after e2e_lib.sh. X11 programs are driven with xdotool through XWayland; native
# Wayland windows only through the compositor's own interface.

WL_KIND=""
WL_WIDTH=1280
WL_HEIGHT=800

# The bus of a compositor run: a stand-in system bus (logind, accounts and the like are
# absent, so calls fail at once instead of waiting) and the session bus.
start_buses() {
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$E2E_TMP/system.bus" \
        4>"$E2E_TMP/system.pid" 2>/dev/null
    E2E_PIDS+=($(cat "$E2E_TMP/system.pid"))
    export DBUS_SYSTEM_BUS_ADDRESS=$(cat "$E2E_TMP/system.bus")
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$E2E_TMP/session.bus" \
        4>"$E2E_TMP/session.pid" 2>/dev/null
    E2E_PIDS+=($(cat "$E2E_TMP/session.pid"))
    export DBUS_SESSION_BUS_ADDRESS=$(cat "$E2E_TMP/session.bus")
}

# shell_eval CODE: runs JavaScript in GNOME Shell (the test extension allows it) and prints
# its result without the quotes.
shell_eval() {
    local out
    out=$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1" 2>/dev/null) || return 1
    [[ $out == "(true, "* ]] || return 1
    out=${out#(true, \'}
    out=${out%\')}
    out=${out#\"}
    echo "${out%\"}"
}

# start_gnome: GNOME Shell, headless, with a virtual monitor and XWayland; in the test's own
# session mode, whose extension leaves the overview and lets the test use Eval.
start_gnome() {
    WL_KIND=gnome
    # XWayland wants the X socket folder as X servers make it; an earlier program may have
    # made it with other rights.
    mkdir -p /tmp/.X11-unix 2>/dev/null || true
    chmod 1777 /tmp/.X11-unix 2>/dev/null || true
    mkdir -p "$E2E_TMP/share" "$E2E_TMP/home" "$E2E_TMP/run"
    chmod 700 "$E2E_TMP/run"
    cp -r "$(dirname "${BASH_SOURCE[0]}")/gnome-shell" "$E2E_TMP/share/"
    start_buses
    export XDG_RUNTIME_DIR="$E2E_TMP/run"
    local name=vantilo-e2e-$$
    (unset DISPLAY WAYLAND_DISPLAY
     exec env HOME="$E2E_TMP/home" XDG_DATA_DIRS="$E2E_TMP/share:/usr/share" \
        GSETTINGS_BACKEND=memory XDG_CURRENT_DESKTOP=GNOME \
        gnome-shell --headless --wayland --virtual-monitor "${WL_WIDTH}x${WL_HEIGHT}" \
        --wayland-display "$name" --mode=vantilo-e2e) >"$E2E_TMP/compositor.log" 2>&1 &
    local shell=$!
    E2E_PIDS+=($shell)
    export WAYLAND_DISPLAY=$name
    local i ready=""
    for ((i = 0; i < 150; i++)); do
        kill -0 "$shell" 2>/dev/null || break
        ready=$(shell_eval 'global.context.unsafe_mode && !imports.ui.main.overview.visible &&
            !imports.ui.main.layoutManager._startingUp' || true)
        [ "$ready" = true ] && break
        sleep 0.2
    done
    [ "$ready" = true ] || fail "GNOME Shell did not start ($(tail -n 3 "$E2E_TMP/compositor.log"))"
    export DISPLAY=$(shell_eval 'imports.gi.GLib.getenv("DISPLAY")')
    export XAUTHORITY=$(shell_eval 'imports.gi.GLib.getenv("XAUTHORITY")')
    [ -n "$DISPLAY" ] || fail "GNOME Shell has no XWayland"
    # The notice about the unsafe mode would cover the top of the screen.
    shell_eval 'imports.ui.main.messageTray.getSources().forEach(s => s.destroy())' >/dev/null
    export XDG_CURRENT_DESKTOP=GNOME
}

# start_sway: sway on its headless backend with XWayland. sway refuses to run as root: it
# runs as nobody, in a runtime folder of nobody's; the root test reaches its sockets anyway.
# Extra lines of configuration come on standard input.
start_sway() {
    WL_KIND=sway
    mkdir -p /tmp/.X11-unix 2>/dev/null || true
    chmod 1777 /tmp/.X11-unix 2>/dev/null || true
    local run="$E2E_TMP/sway-run"
    mkdir -p "$run"
    chmod 755 "$E2E_TMP"
    chown 65534:65534 "$run"
    chmod 700 "$run"
    {
        echo "output HEADLESS-1 resolution ${WL_WIDTH}x${WL_HEIGHT} bg #ffffff solid_color"
        echo "xwayland enable"
        echo "default_border pixel 2"
        cat
    } >"$E2E_TMP/sway.config"
    chmod 644 "$E2E_TMP/sway.config"
    start_buses
    (cd / && exec env -i PATH=/usr/bin:/bin HOME="$run" XDG_RUNTIME_DIR="$run" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        setpriv --reuid=65534 --regid=65534 --clear-groups \
        sway -c "$E2E_TMP/sway.config") >"$E2E_TMP/compositor.log" 2>&1 &
    E2E_PIDS+=($!)
    local i
    for ((i = 0; i < 100; i++)); do
        SWAYSOCK=$(ls "$run"/sway-ipc.*.sock 2>/dev/null | head -n1 || true)
        [ -n "$SWAYSOCK" ] && swaymsg -s "$SWAYSOCK" -t get_version >/dev/null 2>&1 && break
        sleep 0.2
    done
    [ -n "$SWAYSOCK" ] || fail "sway did not start ($(tail -n 3 "$E2E_TMP/compositor.log"))"
    # The test's programs keep a runtime folder of their own (Qt wants it owned by its user)
    # and reach sway's display by its full path.
    mkdir -p "$E2E_TMP/run"
    chmod 700 "$E2E_TMP/run"
    export SWAYSOCK XDG_RUNTIME_DIR="$E2E_TMP/run"
    export WAYLAND_DISPLAY="$run/$(cd "$run" && ls wayland-* | grep -v lock | head -n1)"
    # sway starts XWayland for its children; its display number is in their environment. Only
    # its own user may connect at first: the test's user is let in too.
    swaymsg "exec sh -c 'xhost +si:localuser:$(id -un) >/dev/null; echo \$DISPLAY > $run/display'" >/dev/null
    for ((i = 0; i < 50; i++)); do
        [ -s "$run/display" ] && break
        sleep 0.1
    done
    export DISPLAY=$(cat "$run/display")
    [ -n "$DISPLAY" ] || fail "sway has no XWayland"
    export XDG_CURRENT_DESKTOP=sway
}

# screenshot FILE: the whole screen as the compositor shows it.
screenshot() {
    case $WL_KIND in
        gnome)
            gdbus call --session --dest org.gnome.Shell.Screenshot \
                --object-path /org/gnome/Shell/Screenshot \
                --method org.gnome.Shell.Screenshot.Screenshot false false "$1" >/dev/null ;;
        sway) grim "$1" ;;
    esac
}

# window_rect TITLE: "X Y WIDTH HEIGHT" of the window's inside on the screen, or nothing.
window_rect() {
    case $WL_KIND in
        gnome)
            shell_eval "global.get_window_actors().map(a => a.meta_window)
                .filter(w => w.get_title() === '$1').map(w => {
                    const r = w.frame_rect_to_client_rect(w.get_frame_rect());
                    return [r.x, r.y, r.width, r.height].join(' ');
                })[0] || ''" ;;
        sway)
            swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("name") == sys.argv[1] and node.get("pid"):
        r, w = node["rect"], node["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])
        sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$1" ;;
    esac
}

# wait_rect TITLE [SECONDS]: window_rect once the window is shown.
wait_rect() {
    local i rect
    for ((i = 0; i < ${2:-20} * 5; i++)); do
        rect=$(window_rect "$1" || true)
        [ -n "$rect" ] && { echo "$rect"; return 0; }
        sleep 0.2
    done
    return 1
}

# stacking: the titles of the shown windows from the bottom to the top.
stacking() {
    case $WL_KIND in
        gnome)
            shell_eval "global.display.sort_windows_by_stacking(global.display.list_all_windows())
                .filter(w => w.showing_on_its_workspace() && w.get_title() !== 'gnome-shell')
                .map(w => w.get_title() + (w.is_above() ? ' (above)' : '')).join('|')" ;;
        sway)
            # Tiled windows (marked so: they lie beside each other, never above) lie below the
            # floating ones, each group in tree order; a fullscreen window covers them all.
            swaymsg -t get_tree | python3 -c '
import json, sys
tiled, floating, full = [], [], []
def walk(node, floats):
    if node.get("pid"):
        (full if node.get("fullscreen_mode") else floating if floats else tiled).append(node["name"])
    for child in node.get("nodes", []):
        walk(child, floats)
    for child in node.get("floating_nodes", []):
        walk(child, True)
walk(json.load(sys.stdin), False)
print("|".join([t + " (tiled)" for t in tiled] + floating + full))' ;;
    esac
}

# focused: the title of the focused window.
focused() {
    case $WL_KIND in
        gnome) shell_eval 'global.display.focus_window ? global.display.focus_window.get_title() : ""' ;;
        sway)
            swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("focused") and node.get("pid"):
        print(node["name"]); sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' ;;
    esac
}

# activate TITLE: gives the window the focus as a click would.
activate() {
    case $WL_KIND in
        gnome)
            shell_eval "global.get_window_actors().map(a => a.meta_window)
                .filter(w => w.get_title() === '$1')
                .forEach(w => w.activate(global.get_current_time()))" >/dev/null ;;
        sway) swaymsg "[title=\"^$1\$\"] focus" >/dev/null ;;
    esac
    sleep 0.5
}

# close_title TITLE: asks the window to close, as its close button would.
close_title() {
    case $WL_KIND in
        gnome)
            shell_eval "global.get_window_actors().map(a => a.meta_window)
                .filter(w => w.get_title() === '$1')
                .forEach(w => w.delete(global.display.get_current_time_roundtrip()))" >/dev/null ;;
        sway) swaymsg "[title=\"^$1\$\"] kill" >/dev/null ;;
    esac
}

# move_window TITLE X Y: puts the window's frame at X, Y, as a user's drag would (on native
# Wayland only the compositor can).
move_window() {
    case $WL_KIND in
        gnome)
            shell_eval "global.get_window_actors().map(a => a.meta_window)
                .filter(w => w.get_title() === '$1').forEach(w => w.move_frame(true, $2, $3))" >/dev/null ;;
        sway) swaymsg "[title=\"^$1\$\"] floating enable, move absolute position $2 $3" >/dev/null ;;
    esac
    sleep 0.5
}

# desktop COLOUR: a solid desktop background (#rrggbb).
desktop() {
    case $WL_KIND in
        gnome)
            shell_eval "const s = new imports.gi.Gio.Settings({schema_id: 'org.gnome.desktop.background'});
                s.set_string('picture-uri', ''); s.set_string('picture-uri-dark', '');
                s.set_string('color-shading-type', 'solid'); s.set_string('picture-options', 'none');
                s.set_string('primary-color', '$1'); true" >/dev/null ;;
        sway) swaymsg "output * bg $1 solid_color" >/dev/null ;;
    esac
    sleep 1
}

# activation_token: a token with which the compositor lets a window come to the front, as a
# launcher hands it to the program it starts; empty where the test cannot make one.
activation_token() {
    case $WL_KIND in
        gnome)
            shell_eval "global.create_app_launch_context(global.display.get_current_time_roundtrip(), -1).get_startup_notify_id(
                imports.gi.Gio.AppInfo.create_from_commandline('vantilo', 'Vantilo', 0), [])" ;;
        *) echo "" ;;
    esac
}
