// A plain static web server for build-web/ on 127.0.0.1, as any server serves the folder: each
// file as it is, with its type. With `compressed`, as a server that sends the .br beside a file
// in its place (nginx's brotli_static) to a browser that takes it.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ttf": "font/ttf",
};

// serve(DIR, {compressed, types}) → {url, close()}: close() stops it at once, open connections
// included. `types` names some extensions otherwise, as a server of another configuration does.
export function serve(dir, {compressed = false, types: otherTypes = {}} = {}) {
    const root = path.resolve(dir);
    const server = http.createServer((request, response) => {
        let name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        if (name.endsWith("/"))
            name += "index.html";
        const file = path.join(root, path.normalize(name));
        if (!file.startsWith(root + path.sep) || !fs.existsSync(file) ||
            !fs.statSync(file).isFile()) {
            response.writeHead(404).end("not found");
            return;
        }
        const brotli = compressed && fs.existsSync(file + ".br") &&
            /\bbr\b/.test(request.headers["accept-encoding"] || "");
        const body = fs.readFileSync(brotli ? file + ".br" : file);
        response.writeHead(200, {
            "Content-Type": {...types, ...otherTypes}[path.extname(file)] ||
                "application/octet-stream",
            "Content-Length": body.length,
            "Last-Modified": fs.statSync(file).mtime.toUTCString(),
            ...(brotli ? {"Content-Encoding": "br"} : {}),
        });
        response.end(request.method === "HEAD" ? undefined : body);
    });
    return new Promise(resolve => {
        server.listen(0, "127.0.0.1", () => {
            resolve({
                url: `http://127.0.0.1:${server.address().port}/`,
                close: () => {
                    server.close();
                    server.closeAllConnections();
                },
            });
        });
    });
}
