// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/question_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/program_run.h"

namespace qu {
namespace {

using testing::VirtualRun;

// Takes values at the digits and on both = signs between them, because the scale of 100 has only
// three caret positions for every ten numbers.
TEST(NumberLine, CaretStandsUnderTheValue) {
    struct Case {
        int value;
        int scale;
        int caret_column;
    };
    // On the scale of 100, 45 gives 4 + 9 + 1 = 14 columns past column 3, which is 17. For 50 it
    // is 5 + 10 + 0 = 15, column 18, as the extra one is added only when the units are not zero.
    const Case cases[] = {
        {0, 10, 3},    {7, 10, 24},   {10, 10, 33},   // under the digit, the 1 of 10 for 10
        {40, 100, 15}, {45, 100, 17}, {50, 100, 18},  // 4 for 40; the second = after 4 for 45
        {35, 100, 14}, {41, 100, 16}, {99, 100, 32},  // the first = after 4 for 41
    };
    for (const auto& c : cases) {
        VirtualRun run;
        run.platform.screen.set_mode(0);
        run.call([&](Platform& p) { draw_number_line(p, c.value, c.scale, 7); });
        const TextScreen& s = run.platform.screen;
        std::string expected_scale = std::string("  0==1==2==3==4==5==6==7==8==9==") + (c.scale == 10 ? "10" : "100");
        EXPECT_ROW(s, 7, expected_scale);
        EXPECT_ROW(s, 8, std::string(c.caret_column - 1, ' ') + "^") << "value " << c.value << " scale " << c.scale;
    }
}

TEST(CenterLine40, BlanksColumnsThreeTo37AndCentresOnForty) {
    VirtualRun run;
    run.platform.screen.set_mode(0);
    run.call([](Platform& p) {
        p.screen.go_to(1, 5);
        p.screen.write(std::string(40, 'x'));
        center_line_40(p, "cero", 5);
        center_line_40(p, "cincuenta y cuatro", 6);
    });
    // "cero" starts in column (40 - 4) / 2 = 18, so 15 blanks stand before it and 16 after it up
    // to column 37. The x characters in columns 1, 2 and 38 to 40 are untouched.
    EXPECT_ROW(run.platform.screen, 5, "xx" + std::string(15, ' ') + "cero" + std::string(16, ' ') + "xxx");
    EXPECT_ROW(run.platform.screen, 6, std::string(10, ' ') + "cincuenta y cuatro");
}

TEST(FlashLine, ShowsForASecondThenTheRowIsGone) {
    VirtualRun run;
    run.platform.screen.set_mode(0);
    run.call([](Platform& p) {
        p.screen.go_to(1, 23);
        p.screen.write("below");
        flash_line(p, "cinco", 22);
    });
    EXPECT_GE(run.backend.elapsed(), 100);
    EXPECT_ROW(run.platform.screen, 22, "below");
    // Deleting row 22 pulled the text up from row 23; merely blanking the message would have left
    // it in place.
    EXPECT_ROW(run.platform.screen, 23, "");
}

}  // namespace
}  // namespace qu
