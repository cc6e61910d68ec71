// profil_internal: helpers shared by the profile modules.
#pragma once

#include "kalkextr/profil/profil.h"
