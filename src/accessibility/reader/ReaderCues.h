/*
 * Keeps the sound names as inline constants, so sources that include them share one definition;
 * the focus code hands them to Audio::Play when the focus moves.
 */
#pragma once

/// The names of the screen reader's sounds.
namespace ReaderCues {

inline constexpr const char* NAVIGATION_CLICK = "reader_navigate";
inline constexpr const char* INTERACT = "reader_interact";
inline constexpr const char* FOCUS_ENTER = "reader_focus_enter";
inline constexpr const char* FOCUS_LEAVE = "reader_focus_leave";
inline constexpr const char* BOUNDS_REACHED = "reader_bounds";
inline constexpr const char* POP_UP_OPEN = "reader_popup_open";
inline constexpr const char* POP_UP_CLOSE = "reader_popup_close";

}  // namespace ReaderCues
