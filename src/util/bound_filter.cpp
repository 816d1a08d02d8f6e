/*
 * Keeps the server and the condition in one shared State, so that the block and every filter made
 * by asFilter see the same pair. After clear, evaluate yields nothing and the installed filter
 * keeps every row.
 */
#include "util/bound_filter.h"

namespace vexa {

BoundFilter::BoundFilter(ArrayServer* server, Condition condition)
    : state_(std::make_shared<State>(State{server, std::move(condition)})) {}

std::optional<bool> BoundFilter::evaluate() const {
  if (!state_->server || !state_->condition) return std::nullopt;
  return state_->condition(FilterRecord(*state_->server, state_->server->recNo()));
}

void BoundFilter::clear() {
  state_->server = nullptr;
  state_->condition = nullptr;
}

ArrayServer::FilterTest BoundFilter::asFilter() const {
  // Capturing the shared pointer keeps State alive even after the block itself is destroyed.
  return [state = state_](const ArrayRow&, long recno) {
    if (!state->server || !state->condition) return true;
    return state->condition(FilterRecord(*state->server, recno));
  };
}

bool BoundFilter::setAsFilter(std::string text) const {
  if (!state_->server) return false;
  return state_->server->setFilter(asFilter(), std::move(text));
}

}  // namespace vexa
