#include "accessibility/reader/ReadingOrder.h"

#include "platform/device/Display.h"
#include "platform/scene/Maths.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/ScrollView.h"

namespace {

/// Layouts centre things of different heights only roughly; centres this close are aligned to one row.
constexpr float ROW_TOLERANCE_UNITS = 6;

/// Gives every centre in a row the height of the first one seen in it.
class Rows {
public:
    float Align(float y) {
        const float tolerance = ROW_TOLERANCE_UNITS * Display::PixelsPerUnit();
        const auto row = m_Heights.lower_bound(y - tolerance);
        return row != m_Heights.end() && *row <= y + tolerance ? *row : *m_Heights.insert(y).first;
    }

private:
    std::set<float> m_Heights;
};

qint64 PositionOrder(const QQuickItem* item, Rows& rows) {
    const QVector2D center = Placement::ScreenCenter(item);
    const double x = center.x() / static_cast<double>(Display::Width());
    const double y = rows.Align(center.y()) / static_cast<double>(Display::Height());
    return TruncateToInt(10 * (x + 1000 * (1 - y)));
}

/// The order of each list around the element, outermost first, then its own, then how far right it lies.
std::vector<qint64> SortKey(const Ormlyn_BaseElement& element, const SceneObject& container, qint64 arrival,
                            Rows& rows) {
    const bool isManual = element.m_ManualPositionOrder >= 0;
    const SceneObject* manualParent =
        element.m_ManualPositionParent ? element.m_ManualPositionParent.get() : &container;
    const SceneObject* place = isManual ? manualParent : element.Object();
    if (element.Is3DElement() || !place->Item()) {
        return {isManual ? element.m_ManualPositionOrder : arrival};
    }
    std::vector<qint64> key;
    for (const ScrollView* list : place->GetComponentsInParents<ScrollView>()) {
        key.insert(key.begin(), PositionOrder(list, rows));
    }
    key.push_back(PositionOrder(place->Item(), rows) + std::max(element.m_ManualPositionOrder, 0));
    key.push_back(RoundToInt(Placement::ScreenCenter(place->Item()).x()));
    return key;
}

}  // namespace

std::vector<AccessibleUIGroupRoot::Accessible_UIElement> InReadingOrder(
    const std::vector<Ormlyn_BaseElement*>& elements, const SceneObject& container) {
    Rows rows;
    std::multimap<std::vector<qint64>, Ormlyn_BaseElement*> sorted;
    for (Ormlyn_BaseElement* element : elements) {
        sorted.emplace(SortKey(*element, container, std::ssize(sorted), rows), element);
    }
    std::vector<AccessibleUIGroupRoot::Accessible_UIElement> entries;
    entries.reserve(sorted.size());
    for (Ormlyn_BaseElement* element : sorted | std::views::values) {
        entries.push_back({element, QVector2D(element->ScreenRect().center())});
    }
    return entries;
}
