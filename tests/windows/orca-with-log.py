#!/usr/bin/python3
"""Runs the Orca screen reader as its own launcher does, but with the debug log written line by
line: Orca's launcher opens the log fully buffered, so the last lines spoken would reach the file
only later. Usage: orca-with-log.py LOG PREFERENCES_FOLDER"""

import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

# Imported once the log is open, so that what Orca logs while it loads goes there too.
from orca import orca, settings_manager  # noqa: E402

# Orca 48 (Debian 13) names in snake case what Orca 43 (Debian 12) named in camel case.
if hasattr(settings_manager, "get_manager"):
    preferences = settings_manager.get_manager()
    preferences.activate(sys.argv[2])
    sys.path.insert(0, preferences.get_prefs_dir())
else:
    preferences = settings_manager.getManager()
    preferences.activate(sys.argv[2])
    sys.path.insert(0, preferences.getPrefsDir())
sys.exit(orca.main())
