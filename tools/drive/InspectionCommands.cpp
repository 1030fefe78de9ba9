#include <QJsonDocument>
#include <QPolygonF>
#include <QRegularExpression>

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/reader/ReaderFocus.h"
#include "platform/device/Display.h"
#include "platform/scene/Scene.h"
#include "platform/text/Content.h"
#include "platform/text/Csv.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextField.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/DriverCommands.h"
#include "tools/drive/Targets.h"
#include "tutorials/HelpArrow.h"
#include "tutorials/TutorialHighlightObject.h"
#include "tutorials/TutorialTicker.h"
#include "tutorials/highlight/KeepInView.h"
#include "tutorials/highlight/TargetPlace.h"
#include "tutorials/highlight/TutorialHighlightArrow.h"

namespace {

using Manager = Ormlyn_AccessibilityManager;

constexpr qreal SMALLEST_TOUCH_TARGET = 47.5;

/// The controls that a finger could use now if the screen reader were off.
QList<Widget*> UsableControls() {
    QList<Widget*> controls;
    for (Widget* widget : Scene::Root()->GetComponentsInChildren<Widget>(Include::ActiveOnly)) {
        const bool isControl = qobject_cast<Button*>(widget) || qobject_cast<Slider*>(widget) ||
                               qobject_cast<TextField*>(widget);
        if (isControl && Targets::WhyNotTouchable(widget, Widget::Probe::Swipe).isEmpty()) {
            controls.append(widget);
        }
    }
    return controls;
}

/// In the order in which swipes reach them.
QList<Ormlyn_BaseElement*> ReachableElements() {
    QList<Ormlyn_BaseElement*> elements;
    for (AccessibleUIGroupRoot* container : Manager::instance->Focus().ActiveContainers()) {
        container->RefreshContainer();
        for (const auto& entry : container->GetElements()) {
            if (entry.m_Object->IsElementActive()) {
                elements.append(entry.m_Object);
            }
        }
    }
    return elements;
}

QString Describe(const Widget& widget) {
    const Label* label = widget.Object()->GetComponentInChildren<Label>(Include::ActiveOnly);
    return QString("%1 '%2' in %3")
        .arg(widget.metaObject()->className(), label ? label->VisibleText() : "", widget.Object()->Path());
}

bool CoversTheScreen(const Widget& widget) {
    return widget.width() >= Display::WidthInUnits() * 0.9 &&
           widget.height() >= Display::HeightInUnits() * 0.7;
}

QVariant FocusedText(DrivenGame& /*game*/, const QVariantList& /*arguments*/) {
    const Ormlyn_BaseElement* element =
        Manager::IsEnabled() ? Manager::instance->Focus().CurrentItem() : nullptr;
    return element ? element->GetTextToRead() : QString();
}

QVariant ReadingOrder(DrivenGame& /*game*/, const QVariantList& /*arguments*/) {
    QStringList texts;
    for (const Ormlyn_BaseElement* element : ReachableElements()) {
        texts.append(element->GetTextToRead());
    }
    return texts;
}

/// Controls that a finger can use but swipes do not reach, and elements with nothing sensible to say.
QVariant ReaderFaults(DrivenGame& /*game*/, const QVariantList& /*arguments*/) {
    static const QRegularExpression RAW_TEXT(R"(@\w+_\w+|\[[0-9A-Fa-f]{6}\]|\[-\]|^\s*$)");
    QStringList faults;
    QSet<const SceneObject*> reached;
    for (const Ormlyn_BaseElement* element : ReachableElements()) {
        reached << element->Object() << element->GetTargetGameObject();
        if (element->GetTextToRead().contains(RAW_TEXT)) {
            faults.append(
                QString("%1 is read as '%2'").arg(element->Object()->Path(), element->GetTextToRead()));
        }
    }
    for (const Widget* control : UsableControls()) {
        if (!reached.contains(control->Object()) && !CoversTheScreen(*control)) {
            faults.append("the reader cannot reach " + Describe(*control));
        }
    }
    return faults;
}

/// Where the letters of a label are drawn, in window coordinates.
QRectF InkOf(const Label& label) {
    for (const QQuickItem* child : label.childItems()) {
        if (!child->inherits("QQuickText")) {
            continue;
        }
        const QSizeF ink(child->property("contentWidth").toReal(), child->property("contentHeight").toReal());
        const int align = child->property("horizontalAlignment").toInt();
        const qreal left = align & Qt::AlignRight     ? child->width() - ink.width()
                           : align & Qt::AlignHCenter ? (child->width() - ink.width()) / 2
                                                      : 0;
        return child->mapRectToScene(QRectF(QPointF(left, 0), ink));
    }
    return label.mapRectToScene({QPointF(), label.size()});
}

/// A label that something other than its own frame lies over, such as a screen's label under a window.
bool IsCovered(const Label& label, const QQuickItem* ignored = nullptr) {
    const Widget* hit =
        Widget::At(Display::ToScreen(Targets::CenterOf(&label)), Widget::Probe::Swipe, ignored);
    return hit && !label.Object()->IsSelfOrChildOf(hit->Object());
}

/// Whether a frame that holds `upper`, and not `lower`, is drawn over `lower`'s letters.
bool IsHiddenUnder(const Label& lower, const QRectF& lowerInk, const Label& upper) {
    for (const QQuickItem* item = upper.parentItem(); item && !item->isAncestorOf(&lower);
         item = item->parentItem()) {
        const bool isFrame =
            (qobject_cast<const Widget*>(item) && !qobject_cast<const Label*>(item)) ||
            (item->inherits("QQuickRectangle") && item->property("color").value<QColor>().alphaF() > 0.9);
        const QRectF hidden = item->mapRectToScene({QPointF(), item->size()}).intersected(lowerInk);
        if (isFrame && hidden.width() * hidden.height() >= 0.8 * lowerInk.width() * lowerInk.height()) {
            return true;
        }
    }
    return false;
}

bool IsScrolled(const Widget& widget) {
    return widget.Object()->GetComponentInParents<ScrollView>() != nullptr;
}

/// Texts that are cut off, run off the screen or lie over each other, and controls that are too small or
/// stick out of the screen.
QVariant LayoutFaults(DrivenGame& /*game*/, const QVariantList& /*arguments*/) {
    QStringList faults;
    const QRectF screen = QRectF(0, 0, Display::Width(), Display::Height()).adjusted(-2, -2, 2, 2);
    std::vector<std::pair<const Label*, QRectF>> uncovered;
    for (const Label* label : Targets::VisibleLabels()) {
        const QRectF ink = InkOf(*label);
        if (label->property("isCutOff").toBool()) {
            faults.append("cut off: " + Describe(*label));
        } else if (!IsScrolled(*label) && !screen.contains(ink)) {
            faults.append("runs off the screen: " + Describe(*label));
        }
        if (!IsCovered(*label)) {
            uncovered.emplace_back(label, ink);
        }
    }
    // Letters over letters: a small touch is kerning, a third of the smaller text is a fault.
    for (auto first = uncovered.begin(); first != uncovered.end(); ++first) {
        for (auto second = std::next(first); second != uncovered.end(); ++second) {
            const QRectF overlap = first->second.intersected(second->second);
            const qreal smaller = std::min(first->second.width() * first->second.height(),
                                           second->second.width() * second->second.height());
            const bool isHidden = IsHiddenUnder(*first->first, first->second, *second->first) ||
                                  IsHiddenUnder(*second->first, second->second, *first->first);
            if (smaller > 0 && overlap.width() * overlap.height() > smaller / 3 && !isHidden) {
                faults.append(
                    QString("overlapping: %1 and %2").arg(Describe(*first->first), Describe(*second->first)));
            }
        }
    }
    for (const Widget* control : UsableControls()) {
        if (std::min(control->width(), control->height()) < SMALLEST_TOUCH_TARGET) {
            faults.append(QString("only %1 x %2: %3")
                              .arg(control->width())
                              .arg(control->height())
                              .arg(Describe(*control)));
        }
        if (!IsScrolled(*control) &&
            !screen.contains(control->mapRectToScene({QPointF(), control->size()}))) {
            faults.append("partly off screen: " + Describe(*control));
        }
    }
    return faults;
}

/// The share of a rectangle that a shape covers.
qreal CoveredShare(const QPolygonF& shape, const QRectF& area) {
    const QPolygonF common = shape.intersected(QPolygonF(area));
    qreal twiceArea = 0;
    for (qsizetype corner = 0; corner + 1 < common.size(); ++corner) {
        twiceArea +=
            common[corner].x() * common[corner + 1].y() - common[corner + 1].x() * common[corner].y();
    }
    const qreal whole = area.width() * area.height();
    return whole > 0 ? std::abs(twiceArea) / 2 / whole : 0;
}

/// What a piece that lies over the game may not cover.
enum class Covers {
    /// No text and no control but its target.
    Anything,
    /// No control and nothing that an arrow points at: a hint, which lies over the map.
    WhatIsTapped,
    /// Nothing of what the player opened, a window or the menu of a region: the guide's card.
    WhatIsOpened,
};

/// A piece of the guide or of the game as it lies on the window, and the object that it may touch: the
/// arrow's target.
struct GuidePiece {
    QString name;
    QPolygonF shape;
    const SceneObject* target = nullptr;
    Covers covers = Covers::Anything;
};

QPolygonF ShapeOf(const QQuickItem& item) {
    return QPolygonF(item.mapRectToScene({QPointF(), item.size()}));
}

/// Whether the widget lies in a window or the menu of a region.
bool IsOpened(const Widget& widget) {
    for (const char* name : {"Menu Sheet", "Overlay Root"}) {
        if (const SceneObject* opened = Scene::Find(name);
            opened && widget.Object()->IsSelfOrChildOf(opened)) {
            return true;
        }
    }
    return false;
}

/// The arrow graphic's shaft and head, as its picture draws them on a square of 48.
QPolygonF ArrowShape(const QQuickItem& arrow) {
    const QQuickItem* picture = arrow.childItems().value(0);
    if (!picture) {
        return {};
    }
    const qreal unit = picture->width() / 48;
    QPolygonF shape;
    for (const QPointF corner : {QPointF(5, 17), QPointF(24, 17), QPointF(24, 7), QPointF(45, 24),
                                 QPointF(24, 41), QPointF(24, 31), QPointF(5, 31)}) {
        shape << picture->mapToScene(corner * unit);
    }
    return shape;
}

std::vector<GuidePiece> GuidePieces() {
    std::vector<GuidePiece> pieces;
    if (const TutorialTicker* line = TutorialTicker::Instance;
        line && line->m_MainContainer->IsActiveInHierarchy()) {
        pieces.push_back({"the task line", ShapeOf(*line->m_MainContainer->Item())});
    }
    if (const SceneObject* hint = Scene::Find("Hint");
        hint && hint->IsActiveInHierarchy() && hint->Item()->opacity() > 0) {
        pieces.push_back({"the hint", ShapeOf(*hint->Item()), nullptr, Covers::WhatIsTapped});
    }
    if (const SceneObject* card = Scene::Find("Tutorial Card"); card && card->IsActiveInHierarchy()) {
        pieces.push_back({"the guide's card", ShapeOf(*card->Item()), nullptr, Covers::WhatIsOpened});
    }
    if (const TutorialHighlightArrow* arrow = TutorialHighlightArrow::Instance;
        arrow && arrow->m_Arrow->isVisible()) {
        const auto* target = arrow->Target();
        pieces.push_back({"the arrow", ArrowShape(*arrow->m_Arrow), target ? target->Object() : nullptr});
    }
    if (const HelpArrow* pointer = HelpArrow::Instance; pointer && pointer->m_Widget->isVisible()) {
        pieces.push_back({"the pointer", ArrowShape(*pointer->m_Widget), pointer->Target()});
    }
    return pieces;
}

/// The task line over an arrow, or over the object of the world that an arrow points at, which is seen as a
/// point: the line must leave that much room around it; and the task line or a hint over a sign of the world,
/// such as a building's badge or a planet's ring.
QStringList LineFaults() {
    constexpr qreal ROOM = 24;
    constexpr qreal MOST_OF_A_SIGN_COVERED = 0.05;
    const std::vector<GuidePiece> pieces = GuidePieces();
    const QQuickItem* scene = Scene::Root()->Item();
    scene = scene && scene->window() ? scene->window()->contentItem() : scene;
    QStringList faults;
    for (const GuidePiece& line : pieces) {
        if (line.name != "the task line" && line.name != "the hint") {
            continue;
        }
        const QRectF lineArea = line.shape.boundingRect();
        // The open menu, which is kept clear too, is checked by its texts.
        for (const auto& [place, sign] : KeepInView::PlacesIn(*scene)) {
            if (sign->m_GivesWay && CoveredShare(line.shape, place) > MOST_OF_A_SIGN_COVERED) {
                faults.append(QString("%1 covers the sign %2 at %3, %4")
                                  .arg(line.name, sign->Object()->Path())
                                  .arg(qRound(place.center().x()))
                                  .arg(qRound(place.center().y())));
            }
        }
        for (const GuidePiece& arrow : pieces) {
            if (arrow.name != "the arrow" && arrow.name != "the pointer") {
                continue;
            }
            if (CoveredShare(line.shape, arrow.shape.boundingRect()) > 0) {
                faults.append(QString("%1 covers %2").arg(line.name, arrow.name));
            }
            const std::optional<QRectF> aim = PlaceOfTarget(arrow.target, scene);
            if (aim && aim->isEmpty() &&
                lineArea.adjusted(-ROOM, -ROOM, ROOM, ROOM).contains(aim->center())) {
                faults.append(
                    QString("%1 covers %2's target %3").arg(line.name, arrow.name, arrow.target->Name()));
            }
        }
    }
    return faults;
}

/// The guide's task line and arrows over a text or a control that the player needs to see. The arrow may
/// touch its own target, but not cover its text.
QVariant GuideFaults(DrivenGame& /*game*/, const QVariantList& /*arguments*/) {
    // Any letter under the arrow's body is one that the player cannot read; a control may be grazed.
    constexpr qreal MOST_TEXT_COVERED = 0.005;
    constexpr qreal MOST_COVERED = 0.1;
    const SceneObject* guideLayer = Scene::Find("Tutorial Layer");
    const auto isGuides = [guideLayer](const Widget& widget) {
        return guideLayer && widget.Object()->IsSelfOrChildOf(guideLayer);
    };
    QStringList faults;
    for (const GuidePiece& piece : GuidePieces()) {
        for (const Label* label : Targets::VisibleLabels()) {
            const bool matters = piece.covers == Covers::Anything ||
                                 (piece.covers == Covers::WhatIsOpened && IsOpened(*label));
            // The guide's own blocker, which lies over all but the target, hides nothing from the eye.
            if (matters && !isGuides(*label) &&
                !IsCovered(*label, guideLayer ? guideLayer->Item() : nullptr) &&
                CoveredShare(piece.shape, InkOf(*label)) > MOST_TEXT_COVERED) {
                faults.append(QString("%1 covers %2").arg(piece.name, Describe(*label)));
            }
        }
        if (piece.covers == Covers::WhatIsOpened) {
            continue;
        }
        for (const Widget* control : UsableControls()) {
            const bool isTarget = piece.target && control->Object()->IsSelfOrChildOf(piece.target);
            const QRectF area = control->mapRectToScene({QPointF(), control->size()});
            if (!isGuides(*control) && !isTarget && CoveredShare(piece.shape, area) > MOST_COVERED) {
                faults.append(QString("%1 covers %2").arg(piece.name, Describe(*control)));
            }
        }
    }
    faults.append(LineFaults());
    return faults;
}

/// What one language makes of the game's texts.
struct Language {
    /// The translation of every key and of every whole English text.
    QHash<QString, QString> m_Texts;
    /// English texts with blanks that the code fills in ("XX colonists"), and their translations.
    std::vector<std::pair<QRegularExpression, QString>> m_Templates;
    /// English words and phrases that the code joins into longer texts, by their first letter, the longest
    /// first.
    QHash<QChar, std::vector<std::pair<QString, QString>>> m_Phrases;
};

const QRegularExpression& Blank() {
    static const QRegularExpression BLANK(R"(\b(?:XX|YY|ZZ|PP|BB|CC|TT|AA)\b|\{\d\})");
    return BLANK;
}

QString BlankName(const QRegularExpressionMatch& blank) {
    return blank.captured().remove('{').remove('}').prepend('b');
}

/// "Needs XX of PP" as a pattern that captures what stands in each blank.
QRegularExpression TemplatePattern(const QString& english) {
    QString pattern = "^";
    QStringList names;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& blank : Blank().globalMatch(english)) {
        pattern += QRegularExpression::escape(english.mid(done, blank.capturedStart() - done));
        const QString name = BlankName(blank);
        pattern += names.contains(name) ? QString("\\k<%1>").arg(name) : QString("(?<%1>.+?)").arg(name);
        names << name;
        done = blank.capturedEnd();
    }
    return QRegularExpression(pattern + QRegularExpression::escape(english.mid(done)) + "$",
                              QRegularExpression::DotMatchesEverythingOption);
}

const QMap<QString, Language>& Translations() {
    static const auto TRANSLATIONS = [] {
        QMap<QString, Language> translations;
        for (const QString& file : Content::List("texts/translations", "*.csv")) {
            const std::vector<QStringList> rows = ParseCsv(Content::ReadText(file));
            Language& language = translations[rows.front().back()];
            for (const QStringList& row : rows | std::views::drop(1)) {
                language.m_Texts[row.front()] = row.back();
                // Of two translations of one English text, the longer is the one to try. A plural form that
                // English does not have stands for no English text.
                const QString english = Localization::Get(row.front());
                if (english.isEmpty()) {
                    continue;
                }
                QString& text = language.m_Texts[english];
                text = row.back().size() > text.size() ? row.back() : text;
            }
        }
        for (Language& language : translations) {
            for (const auto& [english, translation] : language.m_Texts.asKeyValueRange()) {
                if (english.startsWith('@') || english == translation) {
                    continue;
                }
                if (english.contains(Blank())) {
                    language.m_Templates.emplace_back(TemplatePattern(english), translation);
                } else if (english.size() >= 4 && english.contains(QRegularExpression("[A-Za-z]{3}"))) {
                    language.m_Phrases[english.front()].emplace_back(english, translation);
                }
            }
            for (auto& phrases : language.m_Phrases) {
                std::ranges::sort(phrases, std::greater(),
                                  [](const auto& phrase) { return phrase.first.size(); });
            }
        }
        return translations;
    }();
    return TRANSLATIONS;
}

bool IsWordEdge(const QString& text, qsizetype at) {
    return at <= 0 || at >= text.size() || !text[at].isLetterOrNumber() || !text[at - 1].isLetterOrNumber();
}

/// Replaces the known English phrases in a text that code has put together, leaving figures and names.
QString TranslatePhrases(const QString& text, const Language& language) {
    static const std::vector<std::pair<QString, QString>> NONE;
    QString translated;
    for (qsizetype at = 0; at < text.size();) {
        const auto bucket =
            IsWordEdge(text, at) ? language.m_Phrases.constFind(text[at]) : language.m_Phrases.constEnd();
        const auto& phrases = bucket == language.m_Phrases.constEnd() ? NONE : *bucket;
        const auto phrase = std::ranges::find_if(phrases, [&](const auto& candidate) {
            return QStringView(text).sliced(at).startsWith(candidate.first) &&
                   IsWordEdge(text, at + candidate.first.size());
        });
        if (phrase != phrases.end()) {
            translated += phrase->second;
            at += phrase->first.size();
        } else {
            translated += text[at++];
        }
    }
    return translated;
}

/// The text as the language would show it: a whole text, a filled-in template with its fill-ins translated in
/// turn, or a text joined from phrases.
QString Translate(const QString& text, const Language& language) {
    if (const auto whole = language.m_Texts.find(text); whole != language.m_Texts.end()) {
        return *whole;
    }
    for (const auto& [pattern, translation] : language.m_Templates) {
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch()) {
            continue;
        }
        QString filled;
        qsizetype done = 0;
        for (const QRegularExpressionMatch& blank : Blank().globalMatch(translation)) {
            filled += translation.mid(done, blank.capturedStart() - done);
            filled += Translate(match.captured(BlankName(blank)), language);
            done = blank.capturedEnd();
        }
        return filled + translation.mid(done);
    }
    return TranslatePhrases(text, language);
}

/// The layout faults of the same screen in every other language. Each label gets its translation for a
/// moment, whether it shows a whole text or one that code has filled in; no frame runs meanwhile.
QVariant TranslatedLayoutFaults(DrivenGame& game, const QVariantList& arguments) {
    struct Shown {
        Label* m_Label;
        QString m_Text;
        QString m_Key;
    };
    std::vector<Shown> labels;
    for (Label* label : Scene::Root()->GetComponentsInChildren<Label>(Include::ActiveOnly)) {
        labels.push_back({label, label->Text(), label->Key()});
    }
    QStringList faults;
    for (const auto& [name, language] : Translations().asKeyValueRange()) {
        for (const Shown& shown : labels) {
            shown.m_Label->SetText(shown.m_Key.isEmpty() ? Translate(shown.m_Text, language)
                                                         : language.m_Texts.value(shown.m_Key, shown.m_Text));
        }
        game.Window().SettleLayouts();
        for (const QString& fault : LayoutFaults(game, arguments).toStringList()) {
            faults.append(name + ": " + fault);
        }
    }
    for (const Shown& shown : labels) {
        shown.m_Label->SetText(shown.m_Text);
        shown.m_Label->SetKey(shown.m_Key);
    }
    game.Window().SettleLayouts();
    return faults;
}

QVariant ControlPoints(DrivenGame& /*game*/, const QVariantList& /*arguments*/) {
    QVariantList points;
    for (const Widget* control : UsableControls()) {
        const QPointF center = Targets::CenterOf(control);
        points.append(QVariant(QVariantList{center.x(), center.y()}));
    }
    return points;
}

/// A file of content/data as the script's values, so that a script counts what the content holds instead of
/// writing the count in. A file of one record to a line gives the list of its records.
QVariant ContentData(DrivenGame& /*game*/, const QVariantList& arguments) {
    const QString file = "data/" + arguments.value(0).toString();
    if (!Content::Exists(file)) {
        throw StepFailure("There is no content file " + file);
    }
    const QString text = Content::ReadText(file);
    if (!file.endsWith(".jsonl")) {
        return QJsonDocument::fromJson(text.toUtf8()).toVariant();
    }
    QVariantList records;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        records.append(QJsonDocument::fromJson(line.toUtf8()).toVariant());
    }
    return records;
}

const DriverCommands COMMANDS{
    {"contentData", ContentData},
    {"controls", ControlPoints},
    {"focused", FocusedText},
    {"readingOrder", ReadingOrder},
    {"readerFaults", ReaderFaults},
    {"layoutFaults", LayoutFaults},
    {"translatedLayoutFaults", TranslatedLayoutFaults},
    {"guideFaults", GuideFaults},
};

}  // namespace
