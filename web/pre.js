// Runs in the page before the game starts (emcc --pre-js): the saves' folder in IndexedDB.
//
// The data folder /data is emscripten's IDBFS: read from IndexedDB before main() starts, and
// written back (FS.syncfs) at the end of any frame in which a file under it changed; writes are
// noticed here, in the file system's own calls, so every writer of the folder is covered. A
// browser that keeps no IndexedDB leaves Module.ghStorage.error set, and the game refuses to
// start as the desktop does when its data folder cannot be written.
var Module = typeof Module !== "undefined" ? Module : {};

// A text handed to C++: UTF-8 with its terminating zero, in memory the receiver frees.
Module.ghAllocText = function (text) {
  var bytes = new TextEncoder().encode(text);
  var at = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, at);
  HEAPU8[at + bytes.length] = 0;
  return at;
};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var root = "/data";
  var storage = {
    error: "",      // why IndexedDB cannot be used, or ""
    changed: false, // a file under /data changed since the last flush began
    flushing: false,
    flushes: 0,     // flushes that completed
    failures: 0,
    lastFailure: "",
    // Writes the changes to IndexedDB unless a flush is under way (then the next call does).
    flush: function () {
      if (storage.error || storage.flushing || !storage.changed) return;
      storage.changed = false;
      storage.flushing = true;
      FS.syncfs(false, function (err) {
        storage.flushing = false;
        if (err) {
          storage.failures++;
          storage.lastFailure = String(err && (err.message || err.name || err.errno) || err);
          storage.changed = true; // tried again at the next frame's end
          console.error("glassharbor: saving to IndexedDB failed: " + storage.lastFailure);
        } else {
          storage.flushes++;
          // What changed while this write was under way follows at once, frames or not (the
          // game may have ended).
          if (storage.changed) setTimeout(storage.flush, 0);
        }
      });
    },
    // True once every change has reached IndexedDB.
    idle: function () {
      return !storage.changed && !storage.flushing;
    },
  };
  Module.ghStorage = storage;

  var under = function (path) {
    return typeof path === "string" && (path === root || path.indexOf(root + "/") === 0);
  };
  var mark = function (path) {
    if (under(path)) storage.changed = true;
  };
  var wrap = function (name, pathOf) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(this, arguments);
      mark(pathOf.apply(null, arguments));
      return result;
    };
  };
  var streamPath = function (stream) {
    return stream && stream.path;
  };
  wrap("write", streamPath);
  wrap("ftruncate", function (fd) {
    var stream = FS.getStream(fd);
    return stream && stream.path;
  });
  wrap("truncate", function (path) { return typeof path === "string" ? path : path && path.path; });
  wrap("rename", function (from, to) { return under(from) ? from : to; });
  wrap("unlink", function (path) { return path; });
  wrap("rmdir", function (path) { return path; });
  wrap("mkdir", function (path) { return path; });
  wrap("symlink", function (target, path) { return path; });

  FS.mkdir(root);
  try {
    FS.mount(IDBFS, {}, root);
  } catch (e) {
    storage.error = String(e);
    return;
  }
  addRunDependency("glassharbor-saves");
  FS.syncfs(true, function (err) {
    if (err) storage.error = String(err && (err.message || err.name) || err) || "IndexedDB cannot be opened";
    storage.changed = false; // what was just read is what IndexedDB holds
    removeRunDependency("glassharbor-saves");
  });
  // A tab being closed or hidden gets its last changes on their way at once.
  var now = function () { storage.flush(); };
  addEventListener("pagehide", now);
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") now();
  });
});
