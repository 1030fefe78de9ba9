#include "tools/drive/Targets.h"

#include "platform/device/Display.h"
#include "platform/scene/Scene.h"
#include "platform/text/Localization.h"
#include "platform/text/Markup.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "tools/drive/DriverCommands.h"

namespace {

constexpr qreal FAINTEST_VISIBLE = 0.05;

bool Shows(const Label& label, const QString& name) {
    const QString text = label.VisibleText().simplified();
    if (name.startsWith('~')) {
        return text.contains(name.mid(1), Qt::CaseInsensitive);
    }
    const QString wanted = Localization::Has(name) ? Markup::Strip(Localization::Get(name)) : name;
    return text.compare(wanted.simplified(), Qt::CaseInsensitive) == 0;
}

QString Describe(const QQuickItem* item) {
    return QString("%1 in %2").arg(item->metaObject()->className(), SceneObject::Of(item)->Path());
}

}  // namespace

QList<QQuickItem*> Targets::Find(const QString& name) {
    QList<QQuickItem*> items;
    for (QQuickItem* item : Scene::Root()->GetComponentsInChildren<QQuickItem>(Include::ActiveOnly)) {
        const auto* label = qobject_cast<Label*>(item);
        if (item->objectName() == name || (label && Shows(*label, name))) {
            items.append(item);
        }
    }
    return items;
}

QList<Label*> Targets::VisibleLabels() {
    QList<Label*> labels;
    for (Label* label : Scene::Root()->GetComponentsInChildren<Label>(Include::ActiveOnly)) {
        if (!label->Text().isEmpty() && IsVisible(label)) {
            labels.append(label);
        }
    }
    return labels;
}

bool Targets::IsVisible(const QQuickItem* item) {
    const QPointF center = CenterOf(item);
    qreal opacity = 1;
    for (const QQuickItem* outer = item; outer; outer = outer->parentItem()) {
        opacity *= outer->opacity();
        if (outer->clip() && !outer->contains(outer->mapFromScene(center))) {
            return false;
        }
    }
    return item->isVisible() && opacity > FAINTEST_VISIBLE &&
           QRectF(0, 0, Display::Width(), Display::Height()).contains(center);
}

QString Targets::WhyNotTouchable(QQuickItem* item, Widget::Probe probe) {
    if (!IsVisible(item)) {
        return "is off screen or faded out";
    }
    const SceneObject* object = SceneObject::Of(item);
    const Button* button = object->GetComponentInParents<Button>();
    if (button && !button->IsInteractable()) {
        return "is disabled";
    }
    const Widget* hit = Widget::At(Display::ToScreen(CenterOf(item)), probe);
    if (hit &&
        (button ? !hit->Object()->IsSelfOrChildOf(button->Object())
                : !object->IsSelfOrChildOf(hit->Object()) && !hit->Object()->IsSelfOrChildOf(object))) {
        return "is covered by a " + Describe(hit);
    }
    return {};
}

QPointF Targets::TouchPoint(const QVariant& target) {
    if (target.typeId() == QMetaType::QVariantList) {
        return {target.toList().value(0).toReal(), target.toList().value(1).toReal()};
    }
    // A title may read the same as the button below it; the button is meant.
    QList<QQuickItem*> items = Find(target.toString());
    std::ranges::stable_partition(items, [](const QQuickItem* item) {
        return SceneObject::Of(item)->GetComponentInParents<Button>() != nullptr;
    });
    for (QQuickItem* item : items) {
        if (WhyNotTouchable(item).isEmpty()) {
            return CenterOf(item);
        }
    }
    throw StepFailure(QString("'%1' %2").arg(
        target.toString(), items.isEmpty() ? "is not there" : WhyNotTouchable(items.front())));
}

QPointF Targets::CenterOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width(), item->height()) / 2);
}
