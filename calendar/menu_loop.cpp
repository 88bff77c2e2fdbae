#include "calendar/menu_loop.h"

#include <string>

namespace qu {

char calendar_menu(Platform& p, std::string_view title, const ItemList& items) {
    std::string choice = "0";
    for (;;) {
        draw_screen_frame(p);
        if (std::string_view("123\\Qq").find(choice.front()) != std::string_view::npos)
            return choice.front();
        choice = option_menu(p, 3, title, items);
        if (choice.empty()) choice = "2";
    }
}

void run_calendar_menu_loop(Platform& p, const std::function<char()>& menu,
                            const std::function<void()>& instructions, const std::function<void()>& quiz) {
    for (;;) {
        switch (menu()) {
        case '1': instructions(); break;
        case '2': quiz(); break;
        default: finish_run(p);
        }
    }
}

void show_calendar_instructions(Platform& p, std::string_view title, int first_row,
                                const ItemList& lines, int press_return_row, int input_row) {
    p.screen.clear();
    center_line(p, title, 2);
    int row = first_row;
    for (const auto& line : lines) {
        if (!line.empty()) write_at(p, 1, row, std::string(8, ' ') + line);
        ++row;
    }
    write_at(p, 1, press_return_row, std::string(22, ' ') + "PRESS RETURN TO CONTINUE ");
    write_at(p, 1, input_row, std::string(36, ' '));
    p.read_line();
    p.screen.clear();
}

}  // namespace qu
