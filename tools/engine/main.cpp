// SPDX-License-Identifier: GPL-3.0-or-later
// orbellis-engine: the rules of the game as a line protocol on standard input and output.
#include <iostream>

#include "tools/engine/engine_session.h"

int main() {
    std::ios::sync_with_stdio(false);
    return orbellis::RunEngine(std::cin, std::cout, std::cerr);
}
