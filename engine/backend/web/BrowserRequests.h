#pragma once

namespace gh {

// The web requests of the browser build (engine/io/WebRequestFetch.cpp) still waiting for the
// page's fetch: a page playing a script on fixed steps runs one frame per browser frame while
// any is, so an answer comes after as much game time as it would in real play.
int BrowserRequestsInFlight();

}  // namespace gh
