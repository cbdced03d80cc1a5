#pragma once

#include <QFont>
#include <QStringList>
#include <future>
#include <optional>

class QWidget;

// The widest of some texts in a face, measured as a label measures its text, on a thread of its
// own: the first use of a face (its engine, fontconfig's rendering match, the shaping plan) then
// overlaps the building of the window that will need the width. The width serves only a widget
// whose font and resolution turn out to be those measured with.
class WidestText {
public:
    // Starts measuring texts drawn with flags in font, at the resolution of device.
    WidestText(const QFont &font, const QWidget *device, int flags, const QStringList &texts);
    WidestText(const WidestText &) = delete;
    WidestText &operator=(const WidestText &) = delete;
    ~WidestText();

    // The widest of texts in widget's font, if they are the texts measured, in that font and at
    // its resolution; waits for the measure.
    std::optional<int> For(const QWidget *widget, int flags, const QStringList &texts) const;

private:
    QFont m_font;
    int m_dpi;
    int m_flags;
    QStringList m_texts;
    std::shared_future<int> m_widest;
};
