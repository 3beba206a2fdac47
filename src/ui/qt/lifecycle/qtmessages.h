#pragma once

namespace ui {

// Qt's own messages are meant for the developers of a program, not for a learner: on an
// ordinary start and end Qt says where it found no runtime folder or no compose table, and
// beside the program's line when its display goes. From the start of main they stay off
// stderr, unless QT_LOGGING_RULES asks for Qt's messages. Those that mean the end get the
// program's one line instead: a thread that cannot start, the connection to the display lost,
// a fatal error of Qt's.
void keepQtsMessagesOffStandardError();

} // namespace ui
