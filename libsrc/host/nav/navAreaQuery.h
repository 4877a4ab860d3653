// A question to a navigation area. The area works on it a little in each step, for as long as someone holds it.
#pragma once

#include "host/geo/frames.h"

#include <vector>

using DtLocalVertexList = std::vector<DtVector64>;

class DtNavAreaQuery {
public:
    virtual ~DtNavAreaQuery() = default;

    bool isComplete() const { return complete_; }
    bool isSuccessful() const { return successful_; }
    /// Empty until the query is complete. One that has failed may have some all the same.
    DtLocalVertexList results() const { return complete_ ? found_ : DtLocalVertexList(); }
    /// What it has found so far.
    DtLocalVertexList const& debugPoints() const { return found_; }

    /// Does a step's share of the work. Whatever cannot be computed fails the query.
    void advance();

protected:
    virtual void work() = 0;
    void finish(bool successful);

    DtLocalVertexList found_;

private:
    bool complete_ = false;
    bool successful_ = false;
};

/// Stands in where there is no area to ask. It has failed from the start.
class DtNavAreaNullQuery final : public DtNavAreaQuery {
public:
    DtNavAreaNullQuery() { work(); }

private:
    void work() override { finish(false); }
};
