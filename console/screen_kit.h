// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing and menu routines every screen of the suite is built from. They write at
// the cursor in the colours in force and never change colours. Positions are column 1-80,
// row 1-25.
#pragma once

#include "console/frames.h"
#include "console/lines.h"
#include "console/option_menu.h"
#include "console/pause_and_end.h"
