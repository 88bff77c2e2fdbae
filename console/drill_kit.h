// SPDX-License-Identifier: GPL-3.0-or-later
// The skeleton every program of the suite is built on: the main menu, the instructions
// page, the quit answer, the short-lived feedback line and the question asked until it is
// answered right. The drills supply their texts and checks; the order of things is here.
#pragma once

#include "console/instructions_page.h"
#include "console/main_menu.h"
#include "console/questions.h"
#include "console/screen_kit.h"
