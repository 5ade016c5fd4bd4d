// The browser build on an emulated phone (915 x 412 CSS pixels, 2.625 device pixels each,
// touch), in Debian's headless Chromium driven by playwright-core, served on 127.0.0.1 only.
//   node --test tests/web/phone.test.mjs     (after tools/web; tools/test runs it)
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, mkdirSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const require = createRequire(path.join(root, "build/web-work/node/package.json"));
const { chromium } = require("playwright-core");
const shots = process.env.BRINEHOOK_WEB_SHOTS || "";

const PHONE = {
  viewport: { width: 915, height: 412 },
  deviceScaleFactor: 2.625,
  isMobile: true,
  hasTouch: true,
};
const FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
  ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [])];

let server;
let base;

before(async () => {
  server = spawn("python3", [path.join(root, "tools/web-serve.py"), path.join(root, "build/web"), "0"],
    { stdio: ["ignore", "pipe", "inherit"] });
  base = await new Promise((resolve, reject) => {
    server.stdout.on("data", (chunk) => {
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(chunk));
      if (found) resolve(found[0]);
    });
    server.on("exit", () => reject(new Error("the server stopped")));
  });
});

after(() => server && server.kill());

async function open(profile, extraFlags = []) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium", headless: true, args: [...FLAGS, ...extraFlags],
    ignoreDefaultArgs: ["--enable-automation"],
    ...PHONE,
  });
  // Only the local server: anything else is a fault of the page.
  await context.route(/^(?!http:\/\/127\.0\.0\.1:)/, (route) => route.abort());
  return context;
}

async function startGame(context, query = "", tab = null) {
  const page = tab || context.pages()[0] || (await context.newPage());
  const lines = [];
  page.on("console", (message) => lines.push(message.text()));
  await page.goto(base + query);
  // The first visit reloads once, when the service worker has taken over.
  await page.waitForFunction(() => window.brinehookRunning === true, null, { timeout: 60000 });
  return { page, lines };
}

function profile() {
  return mkdtempSync(path.join(tmpdir(), "brinehook-web-"));
}

async function shot(page, name) {
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: path.join(shots, name + ".png") });
}

test("the game starts cross-origin isolated and draws into a canvas at the capped pixel ratio", async () => {
  const dir = profile();
  const context = await open(dir);
  try {
    const { page } = await startGame(context);
    assert.equal(await page.evaluate(() => window.crossOriginIsolated), true);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById("canvas");
      return { width: c.width, height: c.height };
    });
    assert.ok(canvas.height > 412 && canvas.height <= 1080, JSON.stringify(canvas));
    await page.waitForTimeout(3000);
    await shot(page, "loading");
  } finally {
    await context.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

test("the store survives closing the browser, and the game starts offline once cached", async () => {
  const dir = profile();
  try {
    let context = await open(dir);
    let { page } = await startGame(context);
    await page.waitForFunction(() => {
      try {
        return Module.FS.readdir("/store").some((name) => name.endsWith(".db"));
      } catch (e) {
        return false;
      }
    }, null, { timeout: 60000 });
    // Saved to IndexedDB after the commit, and once more when the page is hidden.
    await page.waitForTimeout(2000);
    const stored = await page.evaluate(() => Module.FS.readdir("/store").filter((n) => n.endsWith(".db")));
    await context.close();

    context = await open(dir);
    await context.setOffline(true);
    ({ page } = await startGame(context));
    const back = await page.evaluate(() => Module.FS.readdir("/store").filter((n) => n.endsWith(".db")));
    assert.deepEqual(back, stored);
    await context.close();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test("the built-in player reaches the first boss island's level end and says so on the console", async () => {
  const dir = profile();
  const context = await open(dir);
  try {
    const { page, lines } = await startGame(context, "?play=1-5&autoplay&until-level-end&seed=3");
    await page.waitForTimeout(8000);
    await shot(page, "boss");
    const summary = await new Promise((resolve, reject) => {
      const started = Date.now();
      const look = setInterval(() => {
        const line = lines.find((l) => l.startsWith("{") && l.includes("tick_us_median"));
        if (line) {
          clearInterval(look);
          resolve(JSON.parse(line));
        } else if (Date.now() - started > 420000) {
          clearInterval(look);
          reject(new Error("no summary; the console said:\n" + lines.slice(-20).join("\n")));
        }
      }, 500);
    });
    console.log("web summary: " + JSON.stringify(summary));
    console.log("web heap bytes: " + (await page.evaluate(() => wasmMemory.buffer.byteLength)));
  } finally {
    await context.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

// Where the buttons are on the 915 x 412 view, as fractions of it.
const CONTINUE = [0.92, 0.9];
const MAP_ISLAND_1 = [0.16, 0.72];

async function tap(page, [x, y]) {
  await page.touchscreen.tap(Math.round(x * 915), Math.round(y * 412));
}

// Taps the loading's end and then the story's skip, at whatever pace a loaded machine gives
// them, until the map runs (read from the game's state).
async function tapOnToTheMap(page) {
  for (let i = 0; i < 12 && (await page.evaluate(() => window.brinehookState().scene)) !== "map"; ++i) {
    await tap(page, CONTINUE);
    await page.waitForTimeout(2000);
  }
  assert.equal(await page.evaluate(() => window.brinehookState().scene), "map");
}

test("a player's taps go from the loading through the story and the map into island 1-1 and throw the captain", async () => {
  const dir = profile();
  const context = await open(dir);
  try {
    const { page } = await startGame(context, "?seed=3");
    await page.waitForTimeout(10000);
    await tapOnToTheMap(page);
    await page.waitForTimeout(1500);
    await shot(page, "map");
    await tap(page, MAP_ISLAND_1);
    await page.waitForTimeout(5000);
    await shot(page, "play");
    const before = await page.screenshot();
    // Throws towards the touched point, a second finger on the way.
    await page.touchscreen.tap(640, 120);
    await page.waitForTimeout(600);
    await page.touchscreen.tap(700, 200);
    await page.waitForTimeout(600);
    const after = await page.screenshot();
    assert.notDeepEqual(after, before);
    // The page hidden pauses the run as a lost focus does.
    await page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
      Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await page.waitForTimeout(1000);
    await page.evaluate(() => {
      delete document.visibilityState;
      delete document.hidden;
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await page.waitForTimeout(1500);
    await shot(page, "pause");
    await page.setViewportSize({ width: 412, height: 915 });
    await page.waitForTimeout(800);
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display), "flex");
    await shot(page, "portrait");
  } finally {
    await context.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

test("a second tab on the same store plays from memory and says, in its language, that it keeps nothing", async () => {
  const dir = profile();
  const context = await open(dir);
  try {
    const first = await startGame(context);
    const { page: other } = await startGame(context, "?lang=de", await context.newPage());
    assert.equal(await first.page.evaluate(() => Module.brinehookStoreWritable), true);
    assert.equal(await other.evaluate(() => Module.brinehookStoreWritable), false);
    assert.match(await other.evaluate(() => document.getElementById("note").textContent), /anderen Tab/);
  } finally {
    await context.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

test("the browser's Back does what Esc does and stays on the page", async () => {
  const dir = profile();
  const context = await open(dir);
  try {
    const { page } = await startGame(context, "?play=1-1");
    await page.waitForTimeout(8000);
    const address = page.url();
    await page.goBack();
    await page.waitForTimeout(1500);
    assert.equal(page.url(), address);
    assert.equal(await page.evaluate(() => window.brinehookRunning), true);
  } finally {
    await context.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

// The game's own account of itself (window.brinehookState, read only): scene, pause, captain,
// touches heard.
async function state(page) {
  return page.evaluate(() => window.brinehookState());
}

async function waitForPlay(page) {
  await page.waitForFunction(() => {
    const s = window.brinehookState && window.brinehookState();
    return s && s.scene === "play" && s.captain;
  }, null, { timeout: 60000 });
  // The island's start (the captain swung in on his rope) is over.
  await page.waitForTimeout(5000);
}

// A point of the phone's view in CSS pixels, in the game's design units (1920 across, y up).
function designPoint([x, y]) {
  const units = 1920 / 915;
  return { x: x * units, y: (412 - y) * units };
}

test("the sound starts at the first touch, as the browser allows", async () => {
  const dir = profile();
  // As on a phone: no sound before the player has touched the page.
  const context = await open(dir, ["--autoplay-policy=user-gesture-required"]);
  // The page's audio contexts tell the console how they start and change. Nothing here may run
  // a script in the page before the touch: a script the driver runs counts as a gesture.
  await context.addInitScript(() => {
    const Real = window.AudioContext || window.webkitAudioContext;
    if (!Real) return;
    // Headless Chromium lets a context run without a gesture whatever the policy says: a
    // context made before any touch is held suspended here, as a phone's browser holds it.
    window.AudioContext = window.webkitAudioContext = class extends Real {
      constructor(...args) {
        super(...args);
        const number = (window.brinehookAudioCount = (window.brinehookAudioCount || 0) + 1);
        this.addEventListener("statechange", () => console.log("audio context " + number + ": " + this.state));
        if (!navigator.userActivation.hasBeenActive) this.suspend();
      }
    };
    window.addEventListener("touchstart", () => console.log("audio test: touched"), { capture: true });
  });
  try {
    const page = context.pages()[0] || (await context.newPage());
    const lines = [];
    page.on("console", (message) => lines.push(message.text()));
    await page.goto(base + "?play=1-1");
    // The first visit reloads once under the service worker, then the game starts.
    const started = Date.now();
    while (!lines.some((l) => l.startsWith("audio context")) && Date.now() - started < 60000) {
      await page.waitForTimeout(500);
    }
    await page.waitForTimeout(2000);
    // The last state each context reported.
    const states = () => {
      const last = {};
      for (const line of lines) {
        const found = /^audio context (\d+): (\w+)$/.exec(line);
        if (found) last[found[1]] = found[2];
      }
      return Object.values(last);
    };
    console.log("web audio before the touch: " + JSON.stringify(lines.filter((l) => l.startsWith("audio"))));
    assert.ok(states().length > 0 && states().every((s) => s === "suspended"), JSON.stringify(states()));
    await page.touchscreen.tap(457, 100);
    await page.waitForTimeout(2000);
    console.log("web audio after the touch: " + JSON.stringify(lines.filter((l) => l.startsWith("audio"))));
    assert.ok(states().includes("running"), JSON.stringify(states()));
  } finally {
    await context.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

test("the captain flies towards the first finger; a second finger neither cancels nor repeats the throw", async () => {
  const dir = profile();
  const context = await open(dir);
  try {
    const { page } = await startGame(context, "?play=1-1&seed=3");
    await waitForPlay(page);
    const before = await state(page);
    assert.equal(before.paused, false);
    const first = [700, 90];
    const second = [120, 330];
    const cdp = await context.newCDPSession(page);
    const point = ([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point(first, 1)] });
    await cdp.send("Input.dispatchTouchEvent",
      { type: "touchStart", touchPoints: [point(first, 1), point(second, 2)] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    // Read at once: the rum comes back within a second or so.
    const thrown = await state(page);
    await page.waitForTimeout(300);
    const after = await state(page);
    console.log("web throw: " + JSON.stringify({ before, thrown, after }));
    // One touch heard from start to end, none cancelled, and one throw's rum spent.
    assert.equal(after.touches.began - before.touches.began, 1);
    assert.equal(after.touches.ended - before.touches.ended, 1);
    assert.equal(after.touches.cancelled, before.touches.cancelled);
    assert.ok(thrown.captain.rum < before.captain.rum, "no rum spent");
    // He moved, and towards the first finger, not the second.
    const target = designPoint(first);
    const moved = { x: after.captain.x - before.captain.x, y: after.captain.y - before.captain.y };
    const towards = { x: target.x - before.captain.x, y: target.y - before.captain.y };
    assert.ok(Math.hypot(moved.x, moved.y) > 40, "moved " + JSON.stringify(moved));
    assert.ok(moved.x * towards.x + moved.y * towards.y > 0, JSON.stringify({ moved, towards }));
    await shot(page, "throw");
  } finally {
    await context.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

test("a hidden page pauses the run, and the run waits paused when the page comes back", async () => {
  const dir = profile();
  const context = await open(dir);
  try {
    const { page } = await startGame(context, "?play=1-1&seed=3");
    await waitForPlay(page);
    assert.equal((await state(page)).paused, false);
    await page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
      Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await page.waitForTimeout(1000);
    assert.equal((await state(page)).paused, true);
    await page.evaluate(() => {
      delete document.visibilityState;
      delete document.hidden;
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await page.waitForTimeout(1000);
    assert.equal((await state(page)).paused, true);
  } finally {
    await context.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

// The "Leave the game?" panel's Yes, on the phone's view (CSS pixels).
const LEAVE_YES = [383, 254];

test("the map's \"Leave the game?\" leaves the page for the one it was opened from", async () => {
  const dir = profile();
  const context = await open(dir);
  try {
    const page = await context.newPage();
    await page.goto("about:blank");
    await startGame(context, "?seed=3", page);
    await page.waitForTimeout(10000);
    await tapOnToTheMap(page);
    await page.waitForTimeout(1500);
    // Back on the map asks, and stays on the page.
    await page.goBack();
    await page.waitForTimeout(1500);
    assert.notEqual(page.url(), "about:blank");
    await shot(page, "leave");
    await page.touchscreen.tap(LEAVE_YES[0], LEAVE_YES[1]);
    await page.waitForURL("about:blank", { timeout: 15000 });
  } finally {
    await context.close();
    rmSync(dir, { recursive: true, force: true });
  }
});
