#pragma once

// The timed wait that every pick and every answer makes. While it waits it
// handles every window event that arrives, so clicks made during a pause run
// their handlers at once, nested inside it.

namespace pausing {

constexpr double kSeconds = 0.3;

// Seconds on a clock that neither wraps nor jumps back.
double clockSeconds();

// Waits until kSeconds have passed since `start`, handling events all the
// while. `start` is read again after each round of events, because a pause
// nested inside this one may move it.
void waitFrom(const double &start);

// How many pauses may be nested inside one another before the innermost one
// stops taking new input. Input that arrives while the limit is reached is
// held back and delivered, in order, once that pause is over.
int nestingLimit();
void setNestingLimit(int limit);
int nestingDepth();
// The deepest nesting reached so far, and the stack it took from the
// outermost pause down to the innermost, in bytes.
int deepestNesting();
long deepestStackBytes();

// Makes every running and future pause return at once: the program is
// ending and nothing is left on screen to wait for.
void endAll();

} // namespace pausing
