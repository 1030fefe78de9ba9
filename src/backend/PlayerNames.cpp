#include "backend/PlayerNames.h"

#include <memory>
#include <unicode/uchar.h>
#include <unicode/uspoof.h>

namespace {

using SpoofChecker = std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>;

/// The checker of this thread; ICU's checkers may not be shared between threads while in use.
const USpoofChecker* Checker() {
    thread_local const SpoofChecker checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        SpoofChecker opened(uspoof_open(&status), &uspoof_close);
        uspoof_setChecks(opened.get(), USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE | USPOOF_MIXED_NUMBERS,
                         &status);
        uspoof_setRestrictionLevel(opened.get(), USPOOF_HIGHLY_RESTRICTIVE);
        return U_SUCCESS(status) ? std::move(opened) : SpoofChecker(nullptr, &uspoof_close);
    }();
    return checker.get();
}

bool IsVisibleKind(char32_t codePoint) {
    switch (u_charType(static_cast<UChar32>(codePoint))) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
        case U_NON_SPACING_MARK:
        case U_COMBINING_SPACING_MARK:
        case U_ENCLOSING_MARK:
        case U_DECIMAL_DIGIT_NUMBER:
        case U_LETTER_NUMBER:
        case U_OTHER_NUMBER:
        case U_DASH_PUNCTUATION:
        case U_START_PUNCTUATION:
        case U_END_PUNCTUATION:
        case U_CONNECTOR_PUNCTUATION:
        case U_INITIAL_PUNCTUATION:
        case U_FINAL_PUNCTUATION:
        case U_OTHER_PUNCTUATION: return true;
        default: return codePoint == ' ';
    }
}

const UChar* Utf16(const QString& text) {
    return reinterpret_cast<const UChar*>(text.utf16());
}

/// ICU's skeleton of the text: what it looks like, with each character replaced by the one it is mistaken
/// for.
QString SkeletonOf(const QString& text) {
    if (!Checker()) {
        return text;
    }
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        uspoof_getSkeleton(Checker(), 0, Utf16(text), static_cast<int32_t>(text.size()), nullptr, 0, &status);
    QString skeleton(length, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    uspoof_getSkeleton(Checker(), 0, Utf16(text), static_cast<int32_t>(text.size()),
                       reinterpret_cast<UChar*>(skeleton.data()), length, &status);
    return U_SUCCESS(status) ? skeleton : text;
}

}  // namespace

QString PlayerNames::Normalised(const QString& name) {
    const QString normal = name.normalized(QString::NormalizationForm_C).simplified();
    // Square brackets are colour codes in the labels that show other players' names.
    const QList<uint> codePoints = normal.toUcs4();
    const bool isVisible = std::ranges::all_of(
        codePoints, [](uint c) { return c != '[' && c != ']' && IsVisibleKind(static_cast<char32_t>(c)); });
    UErrorCode status = U_ZERO_ERROR;
    const int32_t findings = Checker() ? uspoof_check2(Checker(), Utf16(normal),
                                                       static_cast<int32_t>(normal.size()), nullptr, &status)
                                       : 0;
    return isVisible && U_SUCCESS(status) && findings == 0 ? normal : QString();
}

QString PlayerNames::Skeleton(const QString& name) {
    // A skeleton keeps case, and a capital may look like another small letter ('I' and 'l'), so the name is
    // folded, taken to its skeleton, written in capitals, taken to its skeleton again and folded: names that
    // differ only in case or in letters that look alike in either case meet.
    return SkeletonOf(SkeletonOf(name.toCaseFolded()).toUpper()).toCaseFolded();
}
