#pragma once
// The host's file of relationship degrees in the add-ins' folder, named after the German
// catalogue's text 1: "Deutsch-vwgrad.ini".

#include "hostkit/installation.h"

namespace hostkit {

// The base number, then per degree a line for men and one for women, their fields the names
// by generation, each ended by "|".
void writeRelationshipDegrees(const HostFolders& folders);

}  // namespace hostkit
