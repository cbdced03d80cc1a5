#pragma once

// Gives the program's own widget classes the accessible role that Qt cannot tell from their base
// class. Installs itself once; each class that needs it calls it from its constructor.
void UseAccessibleRoles();
