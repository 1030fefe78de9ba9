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

/// Texts that are cut off, and controls that are too small or stick out of the screen.
QVariant LayoutFaults(DrivenGame& /*game*/, const QVariantList& /*arguments*/) {
    QStringList faults;
    for (const Label* label : Targets::VisibleLabels()) {
        if (label->property("isCutOff").toBool()) {
            faults.append("cut off: " + Describe(*label));
        }
    }
    const QRectF screen = QRectF(0, 0, Display::Width(), Display::Height()).adjusted(-2, -2, 2, 2);
    for (const Widget* control : UsableControls()) {
        if (std::min(control->width(), control->height()) < SMALLEST_TOUCH_TARGET) {
            faults.append(QString("only %1 x %2: %3")
                              .arg(control->width())
                              .arg(control->height())
                              .arg(Describe(*control)));
        }
        if (!control->Object()->GetComponentInParents<ScrollView>() &&
            !screen.contains(control->mapRectToScene({QPointF(), control->size()}))) {
            faults.append("partly off screen: " + Describe(*control));
        }
    }
    return faults;
}

/// For each language, the translation of every key and of every English text.
const QMap<QString, QHash<QString, QString>>& Translations() {
    static const auto TRANSLATIONS = [] {
        QMap<QString, QHash<QString, QString>> translations;
        for (const QString& file : Content::List("texts/translations", "*.csv")) {
            const std::vector<QStringList> rows = ParseCsv(Content::ReadText(file));
            for (const QStringList& row : rows | std::views::drop(1)) {
                QHash<QString, QString>& texts = translations[rows.front().back()];
                texts[row.front()] = row.back();
                // Of two translations of one English text, the longer is the one to try.
                QString& text = texts[Localization::Get(row.front())];
                text = row.back().size() > text.size() ? row.back() : text;
            }
        }
        return translations;
    }();
    return TRANSLATIONS;
}

/// The layout faults of the same screen in every other language. Each label that shows a whole English text
/// gets its translation for a moment; no frame runs meanwhile.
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
    for (const auto& [language, texts] : Translations().asKeyValueRange()) {
        for (const Shown& shown : labels) {
            shown.m_Label->SetText(
                texts.value(shown.m_Key.isEmpty() ? shown.m_Text : shown.m_Key, shown.m_Text));
        }
        game.Window().SettleLayouts();
        for (const QString& fault : LayoutFaults(game, arguments).toStringList()) {
            faults.append(language + ": " + fault);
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

const DriverCommands COMMANDS{
    {"controls", ControlPoints},    {"focused", FocusedText},
    {"readingOrder", ReadingOrder}, {"readerFaults", ReaderFaults},
    {"layoutFaults", LayoutFaults}, {"translatedLayoutFaults", TranslatedLayoutFaults},
};

}  // namespace
