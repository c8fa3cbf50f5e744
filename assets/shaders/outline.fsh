// Puts a black line, one pixel wide, behind the picture's edge.
precision highp float;
uniform sampler2D u_texture;
uniform vec2 u_texelSize;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    float near = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            near = max(near, texture2D(u_texture, v_texCoord + vec2(x, y) * u_texelSize).a);
        }
    }
    vec4 color = texture2D(u_texture, v_texCoord);
    gl_FragColor = (color + vec4(0.0, 0.0, 0.0, near) * (1.0 - color.a)) * v_color;
}
