/* exported init */
// For GNOME Shell 43 and 44; checks-modules@valutix is the same for the later ones.
// The shell answers Eval only in unsafe mode. It starts in the overview, where typed keys go to
// its search: a test meets the desktop as a user does once the overview is left.
const Main = imports.ui.main;

class Checks {
    enable() {
        global.context.unsafe_mode = true;
        if (Main.layoutManager._startingUp) {
            Main.layoutManager.connect('startup-complete', () => Main.overview.hide());
        } else {
            Main.overview.hide();
        }
    }

    disable() {
        global.context.unsafe_mode = false;
    }
}

function init() {
    return new Checks();
}
