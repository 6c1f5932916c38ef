// The browser tests of the web build: each play script runs in the page in headless Chromium
// (index.html?script=...), reporting pass or fail back to this driver; a script's "# then NEXT"
// reloads the page on the same saves with the next script, as a player coming back would. At each
// screenshot the run waits while the drawn canvas is compared with the engine's own picture of
// the frame. A last check opens the page as a player does: the time and bytes to the title, the
// frames' times, and real touches, clicks and the back key on the canvas.
//   node web/run-tests.mjs BUILD_WEB_DIR [NAMES...]   NAMES: scripts of tests/e2e, "all", "player"
// Prints one line per test and "N passed, N failed"; exits 1 when any failed.
import { spawn } from "node:child_process";
import { existsSync, readFileSync, readdirSync, mkdtempSync, rmSync, writeFileSync, mkdirSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "..");
const require = createRequire(process.env.GH_WEB_NODE_MODULES ? path.join(process.env.GH_WEB_NODE_MODULES, "x.js") : import.meta.url);
const { chromium } = require("playwright-core");

// Without names: every play script a page can run ("all": among them the first-run tour, the
// first stage solved, a purchase, the ending, and chains whose second part continues after a
// reload), then the player's visit.
const DEFAULT_TESTS = ["all"];
const SCRIPT_LIMIT_MS = 120000;
const GOALS = { titleSeconds: 3, titleBytes: 4e6, frameMs: 16.7 };

let runs = 0;
const out = path.resolve(process.argv[2] || path.join(root, "build-web"));
const names = process.argv.slice(3);
const shotsDir = path.join(out, ".screens");

function chromiumPath() {
  if (process.env.GH_CHROMIUM) return process.env.GH_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":")) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      const file = path.join(dir, name);
      if (existsSync(file)) return file;
    }
  }
  throw new Error("no chromium on PATH (apt-get install chromium, or set GH_CHROMIUM)");
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(here, "serve.py"), out, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.stdout.on("data", (chunk) => {
      const m = /serving (http:\/\/\S+)/.exec(String(chunk));
      if (m) resolve({ server, address: m[1] });
    });
    server.on("exit", (code) => reject(new Error("the server ended (" + code + ")")));
  });
}

// The comment lines of a script that say how it is run (as tests/e2e/run-play reads them).
function scriptNotes(file) {
  const notes = { then: null, files: [], prefs: [], time: null, unsupported: [] };
  for (const line of readFileSync(file, "utf8").split("\n")) {
    let m;
    if ((m = /^# then (\S+)/.exec(line))) notes.then = path.join(path.dirname(file), m[1]);
    else if ((m = /^# expect-file (\S+)/.exec(line))) notes.files.push(m[1]);
    else if ((m = /^# prefs-set (.+)$/.exec(line))) notes.prefs.push(m[1]);
    else if ((m = /^# ntp-serve --time (\S+)$/.exec(line))) notes.time = Date.parse(m[1]) / 1000;
    // A second program, a failing run, a window's own sizes: left to the desktop's runner.
    else if (/^# (expect-exit [1-9]|ntp-serve|test-player|headless-only)/.test(line)) notes.unsupported.push(line);
    else if (/^(kill|write-content)\b/.test(line) || /^#!glassharbor .*--watch/.test(line)) notes.unsupported.push(line);
    // The NTP exchange's own log: a page asks the JSON time service instead.
    else if (/^expect-log Thread is started/.test(line)) notes.unsupported.push(line);
  }
  return notes;
}

// Compares the canvas as the browser shows it with the engine's picture of the same frame: both
// scaled to 108 x 192, the mean difference of a channel (0 to 255) and how varied the canvas is.
async function compareCanvas(page, shotPath, canvasPng) {
  return page.evaluate(async ({ shotPath, canvasB64 }) => {
    const decode = async (bytes) => createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const canvasBytes = Uint8Array.from(atob(canvasB64), (c) => c.charCodeAt(0));
    const engine = await decode(Module.FS.readFile(shotPath));
    const shown = await decode(canvasBytes);
    const pixels = (bitmap) => {
      const c = new OffscreenCanvas(108, 192);
      const g = c.getContext("2d");
      g.imageSmoothingQuality = "high";
      g.drawImage(bitmap, 0, 0, 108, 192);
      return g.getImageData(0, 0, 108, 192).data;
    };
    const a = pixels(engine), b = pixels(shown);
    let diff = 0, sum = 0, sum2 = 0, n = 0;
    for (let i = 0; i < a.length; i += 4) {
      for (let k = 0; k < 3; k++) {
        diff += Math.abs(a[i + k] - b[i + k]);
        sum += b[i + k];
        sum2 += b[i + k] * b[i + k];
        n++;
      }
    }
    const mean = sum / n;
    return { diff: diff / n, spread: Math.sqrt(Math.max(0, sum2 / n - mean * mean)), engineSize: [engine.width, engine.height] };
  }, { shotPath, canvasB64: canvasPng.toString("base64") });
}

async function newPage(context, log) {
  const page = await context.newPage();
  page.on("console", (m) => log.push(m.type() + ": " + m.text()));
  page.on("pageerror", (e) => log.push("pageerror: " + e.message));
  return page;
}

// Plays one script in the page until it reports its end; screenshots are compared on the way.
async function playScript(page, address, script, notes, log, shots) {
  const events = [];
  let done;
  const finished = new Promise((resolve) => (done = resolve));
  await page.exposeFunction("ghDriverExited", (code) => done(code)).catch(() => {});
  await page.exposeFunction("ghDriverScreenshot", (file) => events.push(file)).catch(() => {});
  const relative = path.relative(root, script);
  // The trusted date: a script's chosen one, else none (the time service answers with an error,
  // as the desktop's runs have no NTP server).
  runs++;
  const service = notes.time !== null ? `${address}t/${notes.time}/run${runs}` : address + "no-time-service";
  let query = "?script=" + encodeURIComponent(relative) + "&time-service=" + encodeURIComponent(service);
  for (const entry of notes.prefs) query += "&prefs-set=" + encodeURIComponent(entry);
  await page.goto(address + query);
  const limit = Date.now() + SCRIPT_LIMIT_MS;
  let code = null;
  let crashed = null;
  finished.then((c) => (code = c));
  page.on("pageerror", (e) => (crashed = e.message));
  while (code === null) {
    if (crashed) throw new Error("the page failed: " + crashed);
    if (Date.now() > limit) throw new Error("no end within " + SCRIPT_LIMIT_MS / 1000 + " s");
    if (events.length) {
      const file = events.shift();
      const png = await page.locator("#canvas").screenshot();
      const name = path.basename(file);
      writeFileSync(path.join(shotsDir, path.basename(script, ".play") + "-" + name), png);
      const c = await compareCanvas(page, file, png);
      shots.push({ name, ...c });
      if (c.diff > 24) throw new Error(`the canvas at ${name} differs from the engine's frame (mean ${c.diff.toFixed(1)} of 255)`);
      if (c.spread < 2) throw new Error(`the canvas at ${name} is blank`);
      await page.evaluate(() => Module._gh_web_resume());
    }
    await new Promise((r) => setTimeout(r, 20));
  }
  return code;
}

async function waitSaved(page) {
  const started = Date.now();
  await page.waitForFunction(() => Module.ghStorage && Module.ghStorage.idle(), null, { timeout: 5000 });
  return Date.now() - started;
}

async function runScript(browser, address, name) {
  let script = path.join(root, "tests", "e2e", name + ".play");
  if (!existsSync(script)) script = path.join(root, "tests", "web", name + ".play");
  // As run-play does, a script starts in the content's own language whatever the browser's is.
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, timezoneId: "Asia/Tokyo", locale: "ja-JP", hasTouch: true });
  const log = [];
  const shots = [];
  const parts = [];
  // The pages beside the game's that it opens in a tab of their own (its hint pages): each must
  // be there. Links to other sites are the authors' to keep.
  const tabs = [];
  context.on("page", (p) => tabs.push(p.waitForLoadState("domcontentloaded").then(() => p.url(), () => p.url())));
  try {
    for (let part = script; part; ) {
      const notes = scriptNotes(part);
      if (notes.unsupported.length) throw new Error("not for the browser: " + notes.unsupported.join("; "));
      const page = await newPage(context, log);
      const code = await playScript(page, address, part, notes, log, shots);
      if (code !== 0) throw new Error(path.basename(part) + " ended with " + code);
      for (const file of notes.files) {
        const found = await page.evaluate((f) => ["/tmp/screens/", "/data/"].some((d) => {
          try { return Module.FS.stat(d + f).size > 0; } catch (e) { return false; }
        }), file);
        if (!found) throw new Error(path.basename(part) + " wrote no " + file);
      }
      const savedMs = await waitSaved(page);
      parts.push(path.basename(part) + (notes.then ? ` (saved ${savedMs} ms after its end, then a reload)` : ""));
      await page.close();
      part = notes.then;
    }
    const opened = (await Promise.all(tabs)).filter((url) => url.startsWith(address) && !url.startsWith(address + "?"));
    for (const url of opened) {
      const r = await fetch(url).catch((e) => ({ ok: false, status: e.message }));
      if (!r.ok) throw new Error("the game opened " + url + ", which is not there (" + r.status + ")");
    }
    const pages = opened.length ? "; opened " + opened.map((url) => url.slice(address.length)).join(", ") : "";
    return { ok: true, detail: parts.join(" -> ") + pages + (shots.length ? `; ${shots.length} canvas checks, worst mean difference ${Math.max(...shots.map((s) => s.diff)).toFixed(1)}` : "") };
  } catch (e) {
    return { ok: false, detail: e.message + "\n    " + log.filter((l) => !l.startsWith("log:")).slice(-12).join("\n    ") };
  } finally {
    await context.close();
  }
}

// Two seconds of frames: the game's own work in each (milliseconds) and the time between the
// browser's frames, which holds the drawing too.
async function frameTimes(page) {
  await page.evaluate(() => Module._gh_web_reset_frame_ms());
  const gaps = await page.evaluate(() => new Promise((resolve) => {
    const out = [];
    let last = performance.now();
    const end = last + 2000;
    const tick = (t) => {
      out.push(t - last);
      last = t;
      if (t < end) requestAnimationFrame(tick);
      else resolve(out);
    };
    requestAnimationFrame(tick);
  }));
  gaps.sort((a, b) => a - b);
  return {
    work: await page.evaluate(() => Module._gh_web_frame_ms(2)),
    workWorst: await page.evaluate(() => Module._gh_web_frame_ms(1)),
    frames: await page.evaluate(() => Module._gh_web_frame_ms(3)),
    gap: gaps.reduce((a, b) => a + b, 0) / gaps.length,
    gap95: gaps[Math.floor(gaps.length * 0.95)],
  };
}

const describeFrames = (f) => f ? `${f.frames} frames, game work mean ${f.work.toFixed(2)} ms (worst ${f.workWorst.toFixed(2)}), ` +
  `between browser frames mean ${f.gap.toFixed(1)} ms (95% within ${f.gap95.toFixed(1)})` : "not measured";

// Where an object's centre is drawn in the page (CSS pixels), from the engine's reference screen.
async function locate(page, objectPath) {
  const at = await page.evaluate((p) => {
    const buf = Module._malloc(8);
    const ok = Module.ccall("gh_web_locate", "number", ["string", "number"], [p, buf]);
    const xy = [Module.HEAPF32[buf >> 2], Module.HEAPF32[(buf >> 2) + 1]];
    Module._free(buf);
    return ok ? xy : null;
  }, objectPath);
  if (!at) return null;
  const box = await page.locator("#canvas").boundingBox();
  return { x: box.x + (at[0] / 1080) * box.width, y: box.y + (at[1] / 1920) * box.height };
}

const sceneOf = (page) =>
  page.evaluate(() => (window.Module && Module.calledRun ? Module.UTF8ToString(Module._gh_web_scene()) : ""));
const activeAt = (page, objectPath) => locate(page, objectPath).then((p) => p !== null);

async function until(what, test, ms = 10000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if (await test()) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(what);
}

// The page as a player opens it: no script, fresh saves, a phone-sized viewport with touch. The
// time and bytes to the title, the frames' times, then real input: the back key, a mouse click,
// a touch.
async function playerCheck(browser, address) {
  const context = await browser.newContext({ viewport: { width: 405, height: 720 }, hasTouch: true, timezoneId: "Asia/Tokyo", locale: "ja-JP" });
  const log = [];
  const page = await newPage(context, log);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  let bytes = 0;
  cdp.on("Network.loadingFinished", (e) => (bytes += e.encodedDataLength));
  const figures = {};
  const problems = [];
  const check = async (what, body) => {
    try {
      await body();
    } catch (e) {
      problems.push(what + ": " + e.message);
    }
  };
  // The rest of the content is held back until the start button has been touched: the scene it
  // leads to must wait for it, with the page's loading text, and come once it is there.
  let release;
  const released = new Promise((resolve) => (release = resolve));
  await page.route(/content-rest\.data/, async (route) => {
    await released;
    await route.continue();
  });
  const opened = Date.now();
  await page.goto(address + "?time-service=" + encodeURIComponent(address));
  await until("no title within 20 s", async () => (await sceneOf(page)) === "23_Title", 20000);
  // The title is drawn in the frame after it becomes the active scene.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  figures.titleSeconds = (Date.now() - opened) / 1000;
  figures.titleBytes = bytes;
  figures.title = await frameTimes(page);
  writeFileSync(path.join(shotsDir, "player-title.png"), await page.locator("#canvas").screenshot());
  const box = await page.locator("#canvas").boundingBox();
  figures.canvas = `${Math.round(box.width)}x${Math.round(box.height)} at ${Math.round(box.x)},${Math.round(box.y)}`;
  if (Math.abs(box.width / box.height - 9 / 16) > 0.01) problems.push("the canvas is not 9:16: " + figures.canvas);
  const done = [];
  await check("the back key", async () => {
    await page.goBack();
    await until("the back key did not ask whether to quit", () => activeAt(page, "Canvas/QuitConfirm"), 5000);
    await page.waitForTimeout(800); // the question has opened
    const no = await locate(page, "Canvas/QuitConfirm/Panel/No");
    await page.mouse.click(no.x, no.y);
    await until("a click on No did not close the question", async () => !(await activeAt(page, "Canvas/QuitConfirm")), 5000);
    done.push("the back key asked whether to quit and a mouse click on No closed it");
  });
  await check("a touch", async () => {
    const start = await locate(page, "Canvas/Start");
    if (!start) throw new Error("no start button on the title");
    await page.touchscreen.tap(start.x, start.y);
    const loading = () => page.evaluate(() => !document.getElementById("status").hidden);
    await until("no loading text while the rest of the content is on its way", loading, 5000);
    if ((await sceneOf(page)) !== "23_Title") throw new Error("the next scene came before the rest of the content");
    release();
    await until("a touch on the start button did not leave the title", async () => (await sceneOf(page)) !== "23_Title", 8000);
    if (await loading()) throw new Error("the loading text stayed after the rest of the content came");
    done.push("a touch on the start button waited for the rest of the content, then left the title for " + (await sceneOf(page)));
    figures.opening = await frameTimes(page);
  });
  figures.input = done.join("; ");
  release();
  await context.close();
  return { figures, problems, log };
}

async function main() {
  if (!existsSync(path.join(out, "index.html"))) throw new Error("no web build in " + out + " (scripts/web builds it)");
  rmSync(shotsDir, { recursive: true, force: true });
  mkdirSync(shotsDir, { recursive: true });
  const { server, address } = await serve();
  const profile = mkdtempSync(path.join(tmpdir(), "gh-chromium-"));
  const flags = ["--disable-quic", "--no-first-run", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"];
  const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args: flags });
  let passed = 0, failed = 0;
  try {
    let list = names.length ? names.filter((n) => n !== "player") : DEFAULT_TESTS;
    // "all": every play script of tests/e2e that a page can run (those that need a second
    // program, a time server of their own, a kill or a live reload are left to the desktop).
    if (list.includes("all")) {
      list = readdirSync(path.join(root, "tests", "e2e")).filter((f) => f.endsWith(".play")).map((f) => f.slice(0, -5))
        .filter((n) => scriptNotes(path.join(root, "tests", "e2e", n + ".play")).unsupported.length === 0);
    }
    for (const name of list) {
      const started = Date.now();
      const r = await runScript(browser, address, name);
      const seconds = ((Date.now() - started) / 1000).toFixed(1);
      console.log(`${r.ok ? "pass" : "FAIL"} ${name} (${seconds} s): ${r.detail}`);
      r.ok ? passed++ : failed++;
    }
    if (!names.length || names.includes("player")) {
      const started = Date.now();
      const r = await playerCheck(browser, address);
      const f = r.figures;
      const lines = [
        `page open to the title drawn: ${f.titleSeconds.toFixed(2)} s (goal ${GOALS.titleSeconds} s)`,
        `bytes transferred to the title: ${f.titleBytes} (goal ${GOALS.titleBytes})`,
        `frames on the title: ${describeFrames(f.title)} (budget ${GOALS.frameMs} ms)`,
        `frames in the opening: ${describeFrames(f.opening)}`,
        `canvas ${f.canvas}; ${f.input}`,
      ];
      if (f.titleSeconds > GOALS.titleSeconds) r.problems.push("the title took longer than the goal");
      if (f.titleBytes > GOALS.titleBytes) r.problems.push("more bytes than the goal before the title");
      if (f.title.workWorst > GOALS.frameMs) r.problems.push("a frame's work on the title took longer than the budget");
      const ok = r.problems.length === 0;
      console.log(`${ok ? "pass" : "FAIL"} player (${((Date.now() - started) / 1000).toFixed(1)} s):\n    ` + lines.join("\n    ") +
        (ok ? "" : "\n    " + r.problems.join("\n    ") + "\n    " + r.log.slice(-10).join("\n    ")));
      ok ? passed++ : failed++;
    }
  } finally {
    await browser.close();
    server.kill();
    rmSync(profile, { recursive: true, force: true });
  }
  console.log(`web: the canvas as shown at each screenshot is in ${shotsDir}/`);
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error("web tests: " + (e.stack || e));
  process.exit(1);
});
