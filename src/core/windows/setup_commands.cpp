#include "core/windows/setup_commands.h"

void RegisterSetupCommands(h1& /*mainWindow*/) {}
