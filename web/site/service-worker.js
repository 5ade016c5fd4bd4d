// Keeps the whole game for offline play, one cache per release, and adds the cross-origin
// isolation headers that the game's threads need, so that any static host serves it.
const VERSION = "@PROJECT_VERSION@";
const CACHE = "brinehook-" + VERSION;
const FILES = [
  "./", "index.html", "page.js", "brinehook.js", "brinehook.wasm", "brinehook.worker.js",
  "brinehook.data", "manifest.webmanifest", "portrait.svg",
  "icons/hicolor/192x192/apps/brinehook.png", "icons/hicolor/512x512/apps/brinehook.png",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  // A new release replaces the old one's cache.
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("brinehook-") && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

function isolated(response) {
  if (!response || response.status === 0) return response;
  const headers = new Headers(response.headers);
  headers.set("Cross-Origin-Opener-Policy", "same-origin");
  headers.set("Cross-Origin-Embedder-Policy", "require-corp");
  headers.set("Cross-Origin-Resource-Policy", "same-origin");
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The address's options (?play=...) do not make another file.
  const key = new URL(request.url);
  key.search = "";
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(key.href).then((cached) => cached ||
      fetch(request).then((response) => {
        if (response.ok) cache.put(key.href, response.clone());
        return response;
      })))
    .then(isolated));
});
