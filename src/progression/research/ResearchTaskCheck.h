#pragma once

#include <QStringList>
#include <vector>

struct ResearchTaskData;

/// What is wrong with the authored research tasks beyond the form of their file: each fault begins with the
/// path of the member at fault and says what stood there. The lab reports them when it loads the tasks, and
/// the content checks fail on them.
class ResearchTaskCheck {
public:
    static QStringList Faults(const std::vector<ResearchTaskData>& tasks);
};
