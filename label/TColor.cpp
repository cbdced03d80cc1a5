/*
 * Turns numbers and names into colours and colours into what the screen shows. Both lookups share
 * one name table, and a "$" name is parsed to a number that FromValue then judges, so the two
 * accept the same values.
 */
#include "TColor.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<const char16_t *, TColor>, 6> kNames{{
    {u"clBlack", clBlack},
    {u"clMaroon", clMaroon},
    {u"clSilver", clSilver},
    {u"clWindowText", clWindowText},
    {u"clBtnFace", clBtnFace},
    {u"clBtnText", clBtnText},
}};

} // namespace

std::optional<TColor> TColor::FromValue(std::uint32_t value) {
    if ((value & 0xFF000000u) == 0) {
        return TColor(value);
    }
    // With the high byte set, only an exact table value passes; 0x80000005 gives nothing.
    for (const auto &[name, color] : kNames) {
        if (color.Value() == value) {
            return color;
        }
    }
    return std::nullopt;
}

std::optional<TColor> TColor::FromName(QStringView name) {
    for (const auto &[known, color] : kNames) {
        if (name.compare(QStringView(known), Qt::CaseInsensitive) == 0) {
            return color;
        }
    }
    // One to eight digits after the "$" always fit in 32 bits. "$00000080" has red 128 alone and
    // equals clMaroon.
    if (name.size() < 2 || name.size() > 9 || !name.startsWith(u'$')) {
        return std::nullopt;
    }
    bool ok = false;
    const uint value = name.mid(1).toUInt(&ok, 16);
    if (!ok) {
        return std::nullopt;
    }
    return FromValue(value);
}

QColor TColor::Resolve(const QPalette &palette) const {
    if ((m_value & kSystemFlag) != 0) {
        switch (m_value & 0xFFu) {
        case WindowText:
            return palette.color(QPalette::WindowText);
        case BtnFace:
            return palette.color(QPalette::Button);
        // BtnText lands here, as does an index without a case of its own.
        default:
            return palette.color(QPalette::ButtonText);
        }
    }
    // Red is the low byte, the reverse of QRgb's order, hence the unpacking by hand.
    return QColor(m_value & 0xFFu, (m_value >> 8) & 0xFFu, (m_value >> 16) & 0xFFu);
}
