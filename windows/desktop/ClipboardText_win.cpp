#include "ClipboardText.h"
#include "Exception.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <cstring>
#include <string>
#include <windows.h>

namespace {

constexpr UINT Windows1252 = 1252;
// French (France), whose 8-bit code page is Windows-1252.
constexpr LCID FrenchFrance = 0x040C;

// A block of movable global memory holding `size` bytes from `data`, as the clipboard takes it;
// null when there is no memory.
HGLOBAL GlobalCopy(const void *data, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    void *bytes = block != nullptr ? GlobalLock(block) : nullptr;
    if (bytes == nullptr) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(bytes, data, size);
    GlobalUnlock(block);
    return block;
}

// Hands a block to the clipboard, which then owns it.
void Put(UINT format, HGLOBAL block) {
    if (block != nullptr && SetClipboardData(format, block) == nullptr) {
        GlobalFree(block);
    }
}

} // namespace

void SetClipboardText(const QString &text, const QWidget *owner) {
    // Another platform than Windows' own (the offscreen one) keeps a clipboard of its own.
    if (QGuiApplication::platformName() != u"windows") {
        QGuiApplication::clipboard()->setText(text);
        return;
    }
    // The owner's window becomes the clipboard's owner.
    const auto window = reinterpret_cast<HWND>(owner->window()->winId());
    if (!OpenClipboard(window)) {
        throw Exception("Cannot open clipboard");
    }
    EmptyClipboard();

    const std::wstring wide = text.toStdWString();
    Put(CF_UNICODETEXT, GlobalCopy(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t)));

    const int length =
        WideCharToMultiByte(Windows1252, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(Windows1252, 0, wide.c_str(), -1, narrow.data(), length, nullptr, nullptr);
    Put(CF_TEXT, GlobalCopy(narrow.data(), narrow.size()));

    const LCID locale = FrenchFrance;
    Put(CF_LOCALE, GlobalCopy(&locale, sizeof locale));
    CloseClipboard();
}
