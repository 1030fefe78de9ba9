#pragma once

#include <QList>

/// What the route search needs to know of one object of a sector.
struct RouteNode {
    bool hidden = false;
    bool discovered = false;
    /// A planet without a colony keeps the ship from the unknown objects behind it.
    bool barsTheUnknown = false;
    /// Indices of the connected nodes, in connection order.
    QList<qsizetype> neighbours;
};

/// The route over the fewest objects, in flying order and without the start. Of equally long routes
/// the first in connection order wins. Only the destination may be undiscovered. Empty when there
/// is no route, or nowhere to go.
QList<qsizetype> FindRoute(const QList<RouteNode>& nodes, qsizetype start, qsizetype destination);
