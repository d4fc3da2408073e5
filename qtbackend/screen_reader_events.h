// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// What the peers report for a screen reader, sent only while one listens, so that a tick costs
// nothing more without one. A name that changes under the focus, a hole's as it is picked or
// filled, a button's as a game starts, is also said aloud, before what else the same key made
// said.
void SendNameChanged(QWidget& widget);
// For a widget that sends its own name's change, as a button does.
void SayNameIfFocused(QWidget& widget);
// What QWidget sends when a widget is enabled or disabled, for the widgets that take that
// change over from it.
void SendEnabledChanged(QWidget& widget);
// A live label's new caption, said by the window's announcer as the label reads at the end of
// the pass.
void SendLiveCaption(QWidget& label);
// Words of the form's own for the screen reader, said by the window's announcer in place of
// the focused control's new name.
void SendWindowAnnouncement(QWidget& window, const QString& text);
// The focus a closing popup gives back to the widget that had it: Qt hands it back without a
// word to a screen reader, which would go on thinking it is in the popup.
void SendFocusGivenBack(QWidget& widget);
