#pragma once
// The name of the user who runs the program (the default callsign).

#include <QString>

namespace kestrov {

// The login name of the current user; empty when the system cannot tell.
QString LoggedOnUserName();

} // namespace kestrov
