#pragma once

#include <QColor>
#include <QMetaType>
#include <QPalette>
#include <QStringView>
#include <cstdint>
#include <optional>

// A colour as a 32-bit value: an RGB value with red in the low byte, or, with the high
// bit set, a system colour that follows the widget's palette.
class TColor {
public:
    // Indices of the desktop colour table that the label knows.
    enum SystemIndex : std::uint8_t { WindowText = 8, BtnFace = 15, BtnText = 18 };

    constexpr TColor() = default;

    static constexpr TColor Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return TColor(red | (green << 8) | (std::uint32_t{blue} << 16));
    }
    static constexpr TColor System(SystemIndex index) { return TColor(kSystemFlag | index); }
    // Nothing for a value that is neither an RGB value nor a known system colour.
    static std::optional<TColor> FromValue(std::uint32_t value);
    // "clBlack", "clBtnFace"... or "$00BBGGRR"; nothing for any other text.
    static std::optional<TColor> FromName(QStringView name);

    constexpr std::uint32_t Value() const { return m_value; }
    // The colour shown on the screen: system colours through the palette's roles.
    QColor Resolve(const QPalette &palette) const;

    friend constexpr bool operator==(TColor, TColor) = default;

private:
    static constexpr std::uint32_t kSystemFlag = 0x80000000u;

    constexpr explicit TColor(std::uint32_t value)
        : m_value(value) {}

    std::uint32_t m_value = 0;
};

// Each named colour is called as a layout writes it, the name that FromName reads.
inline constexpr TColor clBlack = TColor::Rgb(0, 0, 0);
inline constexpr TColor clMaroon = TColor::Rgb(128, 0, 0);
inline constexpr TColor clSilver = TColor::Rgb(192, 192, 192);
inline constexpr TColor clWindowText = TColor::System(TColor::WindowText);
inline constexpr TColor clBtnFace = TColor::System(TColor::BtnFace);
inline constexpr TColor clBtnText = TColor::System(TColor::BtnText);

Q_DECLARE_METATYPE(TColor)
