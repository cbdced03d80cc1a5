#pragma once

class QString;
class QWidget;

// Replaces the clipboard's content with a text, for the window `owner`. On Windows' own platform
// the clipboard gets it as Unicode text and also as 8-bit text in the Windows-1252 code page (the
// euro sign is byte 0x80), with that code page's locale, so that a program reading 8-bit text gets
// the same bytes on any system; an error "Cannot open clipboard" is thrown when another program
// holds it open, and the clipboard keeps what it had. Elsewhere, the offscreen platform included,
// Qt's clipboard takes the text, and cannot tell whether the system took it.
void SetClipboardText(const QString &text, const QWidget *owner);
