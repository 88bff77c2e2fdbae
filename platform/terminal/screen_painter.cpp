// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/screen_painter.h"

#include <cerrno>
#include <cstring>
#include <curses.h>
#include <poll.h>
#include <string>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/terminal/colours.h"

namespace qu {

ScreenPainter::ScreenPainter(const SingleByteCharset* charset) {
    for (int code = 0; code < 256; ++code) {
        TerminalGlyph glyph = terminal_glyph(static_cast<std::uint8_t>(code), charset);
        Glyph& g = glyphs_[static_cast<std::size_t>(code)];
        if (glyph.line_drawing) {
            // The terminal's own symbol, or ncurses' plain stand-in where it has none.
            chtype symbol = NCURSES_ACS(glyph.line_drawing);
            g = {static_cast<wchar_t>(symbol & A_CHARTEXT), static_cast<unsigned>(symbol & A_ATTRIBUTES)};
        } else {
            g = {static_cast<wchar_t>(glyph.character), 0};
        }
    }
}

short ScreenPainter::colour_pair(std::uint8_t attribute) {
    auto found = pairs_.find(attribute);
    if (found != pairs_.end()) return found->second;
    TerminalColour c = terminal_colour(attribute, COLORS);
    short pair = 0;
    if (!c.terminal_default && has_colors() && next_pair_ < COLOR_PAIRS) {
        pair = next_pair_++;
        init_pair(pair, c.foreground, c.background);
    }
    pairs_[attribute] = pair;
    return pair;
}

void ScreenPainter::show_size_notice(int rows, int columns) {
    erase();
    int row = 0;
    for (const std::string& line : size_notice_lines(rows, columns)) mvaddstr(row++, 0, line.c_str());
    move(row < rows ? row : rows - 1, 0);
    refresh();
}

bool ScreenPainter::present(const TextScreen& screen) {
    int rows = 0, columns = 0;
    getmaxyx(stdscr, rows, columns);
    ScreenPlacement placement = place_screen(rows, columns, screen.width());
    if (!placement.fits) {
        too_small_ = true;  // the screen is drawn afresh once it fits
        if (repaint_) clearok(curscr, TRUE);
        repaint_ = false;
        show_size_notice(rows, columns);
        return false;
    }
    // Cleared and drawn afresh: the terminal's surround of a larger terminal stays blank
    // in its own colours, and a resize centres the screen again.
    if (too_small_ || repaint_ || placement.top != placement_.top || placement.left != placement_.left) {
        too_small_ = false;
        repaint_ = false;
        cache_.forget();
        erase();
        clearok(curscr, TRUE);
    }
    placement_ = placement;
    // The columns of the 80 beside a 40-column screen are blanks in the current colours,
    // so with the normal colours they take the terminal's own background.
    int inset = placement.screen_left - placement.left;
    cchar_t line[max_screen_columns];
    for (int r = 1; r <= screen_rows; ++r) {
        RowCache::Row cells;
        for (int c = 0; c < max_screen_columns; ++c) {
            int logical = c - inset + 1;
            cells[static_cast<std::size_t>(c)] =
                (logical >= 1 && logical <= screen.width()) ? screen.cell(logical, r) : Cell{' ', screen.attribute()};
        }
        if (!cache_.changed(r - 1, cells)) continue;
        for (int c = 0; c < max_screen_columns; ++c) {
            const Cell& cell = cells[static_cast<std::size_t>(c)];
            TerminalColour colour = terminal_colour(cell.attribute, COLORS);
            const Glyph& glyph = glyphs_[cell.code];
            wchar_t text[2] = {glyph.character, 0};
            attr_t attributes = glyph.attributes | (colour.bold ? A_BOLD : A_NORMAL);
            setcchar(&line[c], text, attributes, colour_pair(cell.attribute), nullptr);
        }
        mvadd_wchnstr(placement.top + r - 1, placement.left, line, max_screen_columns);
    }
    move(placement.top + screen.cursor_row() - 1, placement.screen_left + screen.cursor_column() - 1);
    if (screen.bells_rung() != bells_seen_) {
        bells_seen_ = screen.bells_rung();
        beep();
    }
    if (refresh() == ERR) {
        int error = errno;
        throw ProgramEnd{1, "Quintaro could not write to the terminal: " + std::string(std::strerror(error)) +
                                " (error " + std::to_string(error) + ")"};
    }
    // ncurses does not report a write that failed; a terminal that can no longer be
    // written to says so on its descriptor.
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    if (::poll(&out, 1, 0) > 0 && (out.revents & (POLLERR | POLLHUP | POLLNVAL)))
        throw ProgramEnd{1, terminal_hung_up_message};
    return true;
}

}  // namespace qu
