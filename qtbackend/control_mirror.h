// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QWidget>

#include "components/control.h"
#include "qtbackend/font_cache.h"

// Mirrors the properties every control shares onto its widget: bounds,
// visibility, enabled state and font. Returns false for any other property.
bool MirrorCommonProperty(QWidget& widget, const TControl& control, TProperty property,
                          FontCache& fonts);

// Applies the shared properties once, when the widget is made.
void MirrorCommonProperties(QWidget& widget, const TControl& control, FontCache& fonts);

// A button's or a check box's caption: its "&" is underlined, but the letter is left to the
// form's own accelerator handling, so Qt's mnemonic shortcut is cleared.
void MirrorButtonCaption(QAbstractButton& button, const TControl& control);
