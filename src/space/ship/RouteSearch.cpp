/*
 * Searches breadth first over node indices, so the first way found to a node is also a shortest
 * one. The list cameFrom does two jobs: it marks what has been reached, and it holds the way back.
 */
#include "space/ship/RouteSearch.h"

#include <QQueue>

namespace {

constexpr qsizetype NOT_REACHED = -1;

bool CanFly(const RouteNode& from, const RouteNode& to, bool isDestination) {
    if (to.hidden)
        return false;
    // An undiscovered destination can be entered only from a discovered node that does not bar the
    // unknown.
    return to.discovered || (isDestination && from.discovered && !from.barsTheUnknown);
}

}  // namespace

QList<qsizetype> FindRoute(const QList<RouteNode>& nodes, qsizetype start, qsizetype destination) {
    if (start < 0 || destination < 0 || nodes[start].hidden)
        return {};

    QList<qsizetype> cameFrom(nodes.size(), NOT_REACHED);
    // The start counts as its own predecessor, which keeps the search from entering it again.
    cameFrom[start] = start;
    QQueue<qsizetype> frontier;
    frontier.enqueue(start);
    while (!frontier.isEmpty()) {
        const qsizetype from = frontier.dequeue();
        for (const qsizetype to : nodes[from].neighbours) {
            if (cameFrom[to] == NOT_REACHED && CanFly(nodes[from], nodes[to], to == destination)) {
                cameFrom[to] = from;
                frontier.enqueue(to);
            }
        }
    }
    if (cameFrom[destination] == NOT_REACHED)
        return {};

    QList<qsizetype> route;
    // Walks back from the destination, hence the prepend: the way 0, 2, 5 gives {2, 5}. If start
    // and destination are the same, the loop never runs and the route is empty.
    for (qsizetype node = destination; node != start; node = cameFrom[node])
        route.prepend(node);
    return route;
}
