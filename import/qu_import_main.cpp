// SPDX-License-Identifier: GPL-3.0-or-later
// qu_import [--english N] [--spanish N] [--force] FILE -o VOCnn.DAT: a vocabulary list
// from an export of another trainer.
#include <iostream>

#include "import/import_run.h"

int main(int argc, char** argv) {
    return qu::import::run_import(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
