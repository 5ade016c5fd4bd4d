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

async function open(profile) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium", headless: true, args: FLAGS, ignoreDefaultArgs: ["--enable-automation"],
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

test("a player's taps go from the loading through the story and the map into island 1-1 and throw the captain", async () => {
  const dir = profile();
  const context = await open(dir);
  try {
    const { page } = await startGame(context, "?seed=3");
    await page.waitForTimeout(12000);
    await tap(page, CONTINUE);  // the loading's end
    await page.waitForTimeout(2000);
    await tap(page, CONTINUE);  // the story, skipped
    await page.waitForTimeout(3000);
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
